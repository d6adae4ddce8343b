#include "record/recorder.h"

#include <algorithm>
#include <string>
#include <utility>

#include "record/check_entry.h"
#include "record/journal_module.h"
#include "record/places.h"

namespace record {
namespace {

Time Now() { return std::chrono::system_clock::now(); }

}  // namespace

Recorder::Recorder(std::unique_ptr<Sink> sink, QString path, Writer::Stopped stopped,
                   std::chrono::milliseconds stallLimit, std::optional<AssignmentRef> assignment)
    : writer_(std::move(sink), std::move(path), stallLimit, std::move(stopped)),
      stallLimit_(stallLimit),
      ofAssignment_(assignment.has_value()) {
    writer_.Post(GameStart{Now(), std::move(assignment)});
}

std::unique_ptr<Recorder> Recorder::ForUser(const QStringList& journalModules,
                                            Writer::Stopped stopped,
                                            std::optional<AssignmentRef> assignment) {
    const QString path = RecordFilePath();
    return std::make_unique<Recorder>(LoadedJournal(path, journalModules), path, std::move(stopped),
                                      StallLimit, std::move(assignment));
}

std::unique_ptr<Recorder> Recorder::ForHandIn(const HandInPlace& place,
                                              const QStringList& journalModules,
                                              Writer::Stopped stopped) {
    return std::make_unique<Recorder>(LoadedHandIn(place, journalModules), place.Folder,
                                      std::move(stopped), StallLimit, place.Assignment);
}

void Recorder::Start() { writer_.Start(); }

void Recorder::TaskSet() { taskSet_ = Clock::now(); }

void Recorder::Checked(const drill::DrillState& after, const drill::CheckOutcome& outcome) {
    // A check before the first task counts from the start of the game.
    const std::chrono::duration<double> seconds = Clock::now() - taskSet_;
    levelReached_ = std::max(levelReached_, outcome.LevelAfter);
    CheckEntry entry = DescribeCheck(after, outcome, levelReached_, seconds.count(), Now());
    // An assignment's tasks come one after the other: the tasks started so far
    // number this one.
    if (ofAssignment_) entry.TaskNumber = after.Attempts;
    writer_.Post(std::move(entry));
    ++checks_;
}

void Recorder::Close() {
    if (closed_) return;
    closed_ = true;
    writer_.Post(GameEnd{Now()});
    // Closed before the first frame: the game that was begun is written all the same.
    writer_.Start();
    writer_.Finish(stallLimit_);
}

}  // namespace record
