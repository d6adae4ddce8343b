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
                   std::chrono::milliseconds stallLimit)
    : writer_(std::move(sink), std::move(path), stallLimit, std::move(stopped)),
      stallLimit_(stallLimit) {
    writer_.Post(GameStart{Now()});
}

std::unique_ptr<Recorder> Recorder::ForUser(const QStringList& journalModules,
                                            Writer::Stopped stopped) {
    const QString path = RecordFilePath();
    return std::make_unique<Recorder>(LoadedJournal(path, journalModules), path,
                                      std::move(stopped));
}

void Recorder::Start() { writer_.Start(); }

void Recorder::TaskSet() { taskSet_ = Clock::now(); }

void Recorder::Checked(const drill::DrillState& after, const drill::CheckOutcome& outcome) {
    // A check before the first task counts from the start of the game.
    const std::chrono::duration<double> seconds = Clock::now() - taskSet_;
    levelReached_ = std::max(levelReached_, outcome.LevelAfter);
    writer_.Post(DescribeCheck(after, outcome, levelReached_, seconds.count(), Now()));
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
