#include "record/writer.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "record/report.h"

namespace record {

using Clock = std::chrono::steady_clock;

struct Writer::Shared {
    Shared(std::unique_ptr<Sink> s, QString p, std::chrono::milliseconds limit, Stopped stop)
        : sink(std::move(s)), path(std::move(p)), stallLimit(limit), stopped(std::move(stop)) {}

    // With the mutex held: stops for good and says why, once.
    void StopLocked(const std::string& why) {
        if (failed) return;
        failed = true;
        queue.clear();
        Say(path, why + "; es wird nicht aufgezeichnet.");
        if (stopped) stopped();
        changed.notify_all();
    }

    bool StalledLocked(Clock::time_point now) const {
        return busySince && now - *busySince > stallLimit;
    }

    std::unique_ptr<Sink> sink;
    const QString path;
    const std::chrono::milliseconds stallLimit;
    Stopped stopped;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Entry> queue;
    std::optional<Clock::time_point> busySince;  // the sink is at work since
    bool failed = false;
    bool closing = false;
    bool done = false;
};

Writer::Writer(std::unique_ptr<Sink> sink, QString path, std::chrono::milliseconds stallLimit,
               Stopped stopped)
    : shared_(std::make_shared<Shared>(std::move(sink), std::move(path), stallLimit,
                                       std::move(stopped))) {}

Writer::~Writer() { Finish(shared_->stallLimit); }

void Writer::Start() {
    if (!thread_.joinable()) thread_ = std::thread(Run, shared_);
}

void Writer::Post(Entry entry) {
    const std::lock_guard lock(shared_->mutex);
    if (shared_->failed || shared_->closing) return;
    if (shared_->StalledLocked(Clock::now())) {
        shared_->StopLocked("der Datenträger antwortet nicht");
        return;
    }
    // The writer waits only on an empty queue; waking it costs a system call.
    const bool writerMayWait = shared_->queue.empty();
    shared_->queue.push_back(std::move(entry));
    if (writerMayWait) shared_->changed.notify_all();
}

bool Writer::Writing() const {
    const std::lock_guard lock(shared_->mutex);
    return !shared_->failed;
}

bool Writer::Finish(std::chrono::milliseconds timeLimit) {
    std::unique_lock lock(shared_->mutex);
    if (!thread_.joinable()) {
        // Never started: nothing was opened, so nothing is written.
        shared_->closing = true;
        return shared_->queue.empty() && !shared_->failed;
    }
    shared_->closing = true;
    shared_->changed.notify_all();
    const bool finished =
        shared_->changed.wait_for(lock, timeLimit, [this] { return shared_->done; });
    if (!finished) {
        // The thread may call nobody after its owner is gone.
        shared_->stopped = nullptr;
        shared_->StopLocked(
            "der Datenträger antwortet beim Beenden nicht; was noch nicht "
            "geschrieben war, fehlt");
        lock.unlock();
        thread_.detach();
        return false;
    }
    const bool complete = !shared_->failed;
    lock.unlock();
    thread_.join();
    return complete;
}

void Writer::Run(const std::shared_ptr<Shared>& shared) {
    std::unique_lock lock(shared->mutex);
    shared->busySince = Clock::now();
    lock.unlock();
    std::optional<std::string> failure = shared->sink->Open();
    lock.lock();
    shared->busySince.reset();
    if (failure) shared->StopLocked(*failure);

    while (!shared->failed) {
        shared->changed.wait(lock, [&] { return !shared->queue.empty() || shared->closing; });
        if (shared->queue.empty()) break;
        const Entry entry = std::move(shared->queue.front());
        shared->queue.pop_front();
        shared->busySince = Clock::now();
        lock.unlock();
        failure = shared->sink->Write(entry);
        lock.lock();
        shared->busySince.reset();
        if (failure) shared->StopLocked(*failure);
    }
    const bool whole = !shared->failed;
    lock.unlock();
    if (whole) shared->sink->Close();
    // The sink's connection belongs to this thread.
    shared->sink.reset();
    lock.lock();
    shared->done = true;
    shared->changed.notify_all();
}

}  // namespace record
