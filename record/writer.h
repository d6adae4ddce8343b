#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <QString>

#include "record/entries.h"
#include "record/sink.h"

namespace record {

// Writes entries to a sink on a thread of its own, in order, so that the
// caller never waits for the disk. The first failure, or a sink that has not
// finished an entry within the stall limit, ends the writing for good: what
// comes later is dropped, the reason is said once on standard error, and
// `stopped` is called, from whichever thread noticed and with no lock held, so
// that it may call back in; it must return promptly.
//
// Start, Finish and the destruction belong to the owner's thread; Post and
// Writing may come from any.
class Writer {
public:
    using Stopped = std::function<void()>;

    Writer(std::unique_ptr<Sink> sink, QString path, std::chrono::milliseconds stallLimit,
           Stopped stopped);
    // Finishes with the stall limit as its time limit, then waits for the
    // thread for as long as its sink takes: the thread runs the sink's code,
    // which may be Qt SQL's, and nothing of it may outlive its owner.
    ~Writer();

    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Opens the sink and writes what was posted so far, then each entry as it
    // comes. Once only, and never after Finish: the sink is gone by then.
    void Start();
    // Never blocks on the sink.
    void Post(Entry entry);
    // Whether entries are still written.
    bool Writing() const;
    // Writes out what is queued and closes the sink, waiting at most
    // `timeLimit`; what a sink that takes longer has not written is lost, and
    // `stopped` is not called any more once this returns. Returns whether
    // everything was written.
    bool Finish(std::chrono::milliseconds timeLimit);
    // Whether Finish gave up waiting for a sink that is still at work: its
    // thread runs on, and the destruction waits for it.
    bool Lingering() const;

private:
    using Clock = std::chrono::steady_clock;

    // Where the thread is in its life. A failure is apart from it: after one,
    // the thread still has to come back from the sink before it ends.
    enum class Phase { NotStarted, Running, Finishing, Finished };

    void Run();
    // With `lock` held: stops for good and says why, once; calls `stopped_`
    // with the lock let go and held again.
    void Stop(std::unique_lock<std::mutex>& lock, const std::string& why);
    bool TakesEntriesLocked() const;
    bool StalledLocked(Clock::time_point now) const;

    std::unique_ptr<Sink> sink_;  // used on the thread only, once it runs
    const QString path_;
    const std::chrono::milliseconds stallLimit_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    Stopped stopped_;
    int stoppedCalls_ = 0;  // calls of `stopped_` under way
    std::deque<Entry> queue_;
    std::optional<Clock::time_point> busySince_;  // the sink is at work since
    Phase phase_ = Phase::NotStarted;
    bool failed_ = false;
    std::thread thread_;
};

}  // namespace record
