#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include <QStringList>
#include "drill/game.h"

#include "record/entries.h"
#include "record/hand_in.h"
#include "record/sink.h"
#include "record/writer.h"

namespace record {

// The game's side of the record: it turns what the game did into entries and
// hands them to the writer, and never waits for the disk while the game runs.
// Made when the game begins; nothing is opened before Start.
class Recorder {
public:
    // A disk that has not finished an entry in this time counts as stalled.
    static constexpr std::chrono::milliseconds StallLimit{5000};

    // A game of an assignment is marked with it, and each check with its
    // task's number.
    Recorder(std::unique_ptr<Sink> sink, QString path, Writer::Stopped stopped,
             std::chrono::milliseconds stallLimit = StallLimit,
             std::optional<AssignmentRef> assignment = std::nullopt);
    // The user's own record file, in their data folder, written by the journal
    // of the first of `journalModules` that has it (record/journal_module.h).
    static std::unique_ptr<Recorder> ForUser(const QStringList& journalModules,
                                             Writer::Stopped stopped,
                                             std::optional<AssignmentRef> assignment);
    // The hand-in of a play of the assignment `place` names, written by the
    // same module.
    static std::unique_ptr<Recorder> ForHandIn(const HandInPlace& place,
                                               const QStringList& journalModules,
                                               Writer::Stopped stopped);

    // Opens the record and writes from now on, off the caller's thread; after
    // the close it does nothing.
    void Start();
    void TaskSet();
    void Checked(const drill::DrillState& after, const drill::CheckOutcome& outcome);
    // The normal close: the game's end noted, the queue written out.
    void Close();

    bool Recording() const { return writer_.Writing(); }
    // The checks handed to the writer so far.
    int Checks() const { return checks_; }
    // Whether the close gave up waiting for a stalled disk (Writer::Lingering).
    bool Lingering() const { return writer_.Lingering(); }

private:
    using Clock = std::chrono::steady_clock;

    Writer writer_;
    const std::chrono::milliseconds stallLimit_;
    Clock::time_point taskSet_ = Clock::now();
    int levelReached_ = drill::LowestLevel;
    bool closed_ = false;
    bool ofAssignment_ = false;
    int checks_ = 0;
};

}  // namespace record
