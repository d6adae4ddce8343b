#include "record/writer.h"

#include <utility>

#include "record/report.h"
#include "record/words.h"

namespace record {

Writer::Writer(std::unique_ptr<Sink> sink, QString path, std::chrono::milliseconds stallLimit,
               Stopped stopped)
    : sink_(std::move(sink)),
      path_(std::move(path)),
      stallLimit_(stallLimit),
      stopped_(std::move(stopped)) {}

Writer::~Writer() {
    Finish(stallLimit_);
    // Never detached: a detached thread stuck on a stalled disk would wake up
    // to run Qt SQL's code after the application and its SQL driver are gone.
    // An owner that must not wait for such a disk ends its process instead
    // (see Lingering).
    if (thread_.joinable()) thread_.join();
}

void Writer::Start() {
    const std::lock_guard lock(mutex_);
    if (phase_ != Phase::NotStarted) return;
    phase_ = Phase::Running;
    thread_ = std::thread(&Writer::Run, this);
}

void Writer::Post(Entry entry) {
    std::unique_lock lock(mutex_);
    if (!TakesEntriesLocked()) return;
    if (StalledLocked(Clock::now())) {
        Stop(lock, Words::tr("der Datenträger antwortet nicht").toStdString());
        return;
    }
    // The writer waits only on an empty queue; waking it costs a system call.
    const bool writerMayWait = queue_.empty();
    queue_.push_back(std::move(entry));
    if (writerMayWait) changed_.notify_all();
}

bool Writer::Writing() const {
    const std::lock_guard lock(mutex_);
    return !failed_;
}

bool Writer::Finish(std::chrono::milliseconds timeLimit) {
    std::unique_lock lock(mutex_);
    if (phase_ == Phase::NotStarted) {
        // Never started: nothing was opened, so nothing is written.
        phase_ = Phase::Finished;
        return queue_.empty() && !failed_;
    }
    if (phase_ == Phase::Running) {
        phase_ = Phase::Finishing;
        changed_.notify_all();
    }
    if (!changed_.wait_for(lock, timeLimit, [this] { return phase_ == Phase::Finished; })) {
        // The owner goes on without the sink, maybe to its own end: nobody is
        // called from the thread any more.
        stopped_ = nullptr;
        Stop(lock, Words::tr("der Datenträger antwortet beim Beenden nicht; was noch nicht "
                             "geschrieben war, fehlt")
                       .toStdString());
        changed_.wait(lock, [this] { return stoppedCalls_ == 0; });
        return false;
    }
    const bool complete = !failed_;
    lock.unlock();
    if (thread_.joinable()) thread_.join();
    return complete;
}

bool Writer::Lingering() const {
    const std::lock_guard lock(mutex_);
    return phase_ == Phase::Finishing;
}

void Writer::Run() {
    std::unique_lock lock(mutex_);
    busySince_ = Clock::now();
    lock.unlock();
    std::optional<std::string> failure = sink_->Open();
    lock.lock();
    busySince_.reset();
    if (failure) Stop(lock, *failure);

    while (!failed_) {
        changed_.wait(lock, [this] { return !queue_.empty() || phase_ == Phase::Finishing; });
        if (queue_.empty()) break;
        const Entry entry = std::move(queue_.front());
        queue_.pop_front();
        busySince_ = Clock::now();
        lock.unlock();
        failure = sink_->Write(entry);
        lock.lock();
        busySince_.reset();
        if (failure) Stop(lock, *failure);
    }
    const bool whole = !failed_;
    lock.unlock();
    // Everything is written by now; what the close could not do is said, and
    // the record goes on.
    if (whole) {
        if (const std::optional<std::string> unfinished = sink_->Close())
            PrintToStderr(path_, *unfinished);
    }
    // The sink's connection belongs to this thread.
    sink_.reset();
    lock.lock();
    phase_ = Phase::Finished;
    changed_.notify_all();
}

void Writer::Stop(std::unique_lock<std::mutex>& lock, const std::string& why) {
    if (failed_) return;
    failed_ = true;
    queue_.clear();
    changed_.notify_all();
    PrintToStderr(path_, Words::tr("%1; es wird nicht aufgezeichnet.")
                             .arg(QString::fromStdString(why))
                             .toStdString());
    if (!stopped_) return;
    const Stopped stopped = stopped_;
    ++stoppedCalls_;
    lock.unlock();
    stopped();
    lock.lock();
    --stoppedCalls_;
    changed_.notify_all();
}

bool Writer::TakesEntriesLocked() const {
    return !failed_ && (phase_ == Phase::NotStarted || phase_ == Phase::Running);
}

bool Writer::StalledLocked(Clock::time_point now) const {
    return busySince_ && now - *busySince_ > stallLimit_;
}

}  // namespace record
