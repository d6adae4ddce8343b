#include "record/recorder.h"

#include <algorithm>
#include <string>
#include <utility>

#include <QDateTime>

#include "record/check_entry.h"
#include "record/journal.h"
#include "record/places.h"

namespace record {
namespace {

std::string UtcNow() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString(); }

}  // namespace

Recorder::Recorder(std::unique_ptr<Sink> sink, QString path, Writer::Stopped stopped,
                   std::chrono::milliseconds stallLimit)
    : writer_(std::move(sink), std::move(path), stallLimit, std::move(stopped)),
      stallLimit_(stallLimit) {
    writer_.Post(GameStart{UtcNow()});
}

std::unique_ptr<Recorder> Recorder::ForUser(Writer::Stopped stopped) {
    const QString path = RecordFilePath();
    return std::make_unique<Recorder>(std::make_unique<Journal>(path, LoginName()), path,
                                      std::move(stopped));
}

void Recorder::Start() { writer_.Start(); }

void Recorder::TaskSet() { taskSet_ = Clock::now(); }

void Recorder::Checked(const drill::DrillState& after, const drill::CheckOutcome& outcome) {
    // A check before the first task counts from the start of the game.
    const std::chrono::duration<double> seconds = Clock::now() - taskSet_;
    levelReached_ = std::max(levelReached_, outcome.LevelAfter);
    writer_.Post(DescribeCheck(after, outcome, levelReached_, seconds.count(), UtcNow()));
}

void Recorder::Close() {
    if (closed_) return;
    closed_ = true;
    writer_.Post(GameEnd{UtcNow()});
    // Closed before the first frame: the game that was begun is written all the same.
    writer_.Start();
    writer_.Finish(stallLimit_);
}

}  // namespace record
