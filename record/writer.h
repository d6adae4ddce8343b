#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <QString>

#include "record/entries.h"
#include "record/sink.h"

namespace record {

// Writes entries to a sink on a thread of its own, in order, so that the
// caller never waits for the disk. The first failure, or a sink that has not
// finished an entry within the stall limit, ends the writing for good: what
// comes later is dropped, the reason is said once on standard error, and
// `stopped` is called (from whichever thread noticed).
class Writer {
public:
    using Stopped = std::function<void()>;

    Writer(std::unique_ptr<Sink> sink, QString path, std::chrono::milliseconds stallLimit,
           Stopped stopped);
    // Finishes with the stall limit as its time limit.
    ~Writer();

    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Opens the sink and writes what was posted so far, then each entry as it
    // comes.
    void Start();
    // Never blocks on the sink.
    void Post(Entry entry);
    // Whether entries are still written.
    bool Writing() const;
    // Writes out what is queued and closes the sink, waiting at most
    // `timeLimit`; a sink that takes longer is left to its thread, and what it
    // has not written is lost. Returns whether everything was written.
    bool Finish(std::chrono::milliseconds timeLimit);

private:
    struct Shared;
    static void Run(const std::shared_ptr<Shared>& shared);

    // Shared with the thread, which may outlive the Writer if the disk stalls.
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

}  // namespace record
