/*
 * Plays a scripted pupil once and passes each event to two watchers, so that the record file and
 * the expected figures come from the same play. One watcher writes the events through a journal,
 * the other counts them without reading the file. Both rely on the order of events: a game starts,
 * its checks follow, then it ends. The kinds of mistakes expected are taken from the recorder's
 * own description of a check.
 */
#include "tests/results/recorded_pupils.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "drill/answer.h"
#include "drill/diagnosis.h"

#include "record/check_entry.h"
#include "record/journal.h"

namespace results::test {
namespace {

record::Time At(int64_t secondsSinceEpoch) {
    return record::Time{std::chrono::seconds{secondsSinceEpoch}};
}

record::CheckEntry Entry(const PlayedCheck& check) {
    return record::DescribeCheck(check.After, check.Outcome, check.LevelReached, check.Seconds,
                                 At(check.CheckedAt));
}

// Writes each game through a journal of its own, as the game does.
class Recording final : public PlayWatcher {
public:
    Recording(QString path, std::string login) : path_(std::move(path)), login_(std::move(login)) {}

    const std::string& Problem() const { return problem_; }

    void GameStarted(int64_t at) override {
        // Checks and the end of the game go through this journal, so it must exist before either
        // arrives.
        journal_ = std::make_unique<record::Journal>(path_, login_);
        Note(journal_->Open());
        Note(journal_->Write(record::GameStart{At(at)}));
    }
    void Checked(const PlayedCheck& check) override { Note(journal_->Write(Entry(check))); }
    void GameEnded(const PlayedCheck*, std::optional<int64_t> endedAt) override {
        // A game without an end time gets no end entry, but its journal is closed all the same,
        // which leaves a record of a game broken off.
        if (endedAt) Note(journal_->Write(record::GameEnd{At(*endedAt)}));
        Note(journal_->Close());
        journal_.reset();
    }

private:
    void Note(const std::optional<std::string>& failure) {
        // Only the first failure is kept, since later ones may just follow from it; the play goes
        // on.
        if (failure && problem_.empty()) problem_ = *failure;
    }

    QString path_;
    std::string login_;
    std::unique_ptr<record::Journal> journal_;
    std::string problem_;
};

// Adds up what the games said, apart from any record.
class Expectation final : public PlayWatcher {
public:
    Expectation(std::string login, bool keepGames) : keepGames_(keepGames) {
        figures_.Login = std::move(login);
    }

    reading::PupilFigures& Figures() { return figures_; }
    std::vector<GameSeen>& Games() { return games_; }

    void GameStarted(int64_t) override {
        ++figures_.Games;
        // Forgotten at each start, so a wrong answer repeated in another game counts again.
        wrongGiven_ = {};
        if (keepGames_) games_.emplace_back();
    }
    void Checked(const PlayedCheck& check) override {
        if (keepGames_) games_.back().Checks.push_back(check);
        const drill::CheckOutcome& outcome = check.Outcome;
        // Time and level are taken before the return for repeated answers, because a repeated
        // check still moves both.
        lastCheckedAt_ = check.CheckedAt;
        figures_.LastLevel = outcome.LevelAfter;
        // The same text checked again on the task is one answer.
        if (!outcome.Correct && !wrongGiven_.IsNew(check)) return;
        if (outcome.Error) {
            // Input that could not be taken as an answer counts as a mistake but leaves the
            // tallies by kind alone.
            ++reading::CountOf(figures_.Mistakes, RecordedMistake(check));
            if (RefusedForZero(check)) ++figures_.RefusedAnswers;
            return;
        }
        reading::KindTally& tally =
            figures_.ByKind[static_cast<std::size_t>(check.After.Problem.Kind)];
        // A first try that is wrong adds 1 to Tasks, 0 to RightFirstTime and one mistake; a later
        // right answer adds nothing here.
        if (outcome.FirstTry) {
            ++tally.Tasks;
            if (outcome.Correct) ++tally.RightFirstTime;
        }
        if (!outcome.Correct) ++reading::CountOf(figures_.Mistakes, RecordedMistake(check));
    }
    void GameEnded(const PlayedCheck* last, std::optional<int64_t> endedAt) override {
        if (keepGames_) games_.back().ClosedNormally = endedAt.has_value();
        if (last) {
            // The counters run through the game, so the last check holds its totals and they are
            // added once.
            figures_.Tasks += last->After.Attempts;
            figures_.Successes += last->After.Successes;
            figures_.HighestLevel = std::max(figures_.HighestLevel, last->LevelReached);
        } else {
            // A game without a check has no level reached and counts as the lowest.
            figures_.HighestLevel = std::max(figures_.HighestLevel, drill::LowestLevel);
        }
        figures_.LastPlayed = IsoTime(endedAt.value_or(lastCheckedAt_));
    }

private:
    reading::PupilFigures figures_;
    bool keepGames_;
    std::vector<GameSeen> games_;
    int64_t lastCheckedAt_ = 0;
    WrongAnswersOfTask wrongGiven_;
};

class Both final : public PlayWatcher {
public:
    Both(PlayWatcher& first, PlayWatcher& second) : first_(first), second_(second) {}
    void GameStarted(int64_t at) override {
        first_.GameStarted(at);
        second_.GameStarted(at);
    }
    void Checked(const PlayedCheck& check) override {
        first_.Checked(check);
        second_.Checked(check);
    }
    void GameEnded(const PlayedCheck* last, std::optional<int64_t> endedAt) override {
        first_.GameEnded(last, endedAt);
        second_.GameEnded(last, endedAt);
    }

private:
    PlayWatcher& first_;
    PlayWatcher& second_;
};

}  // namespace

bool RefusedForZero(const PlayedCheck& check) {
    // The error code alone is not enough: the refused text must also yield a diagnosis.
    return check.Outcome.Error == drill::ieZeroOrNoNumber &&
           drill::DiagnoseRefused(check.After.Problem, check.Typed).has_value();
}

drill::Mistake RecordedMistake(const PlayedCheck& check) {
    // The dereference relies on RefusedForZero having found a value for the same problem and text.
    if (RefusedForZero(check)) return *drill::DiagnoseRefused(check.After.Problem, check.Typed);
    const record::CheckEntry entry = Entry(check);
    return entry.Mistake.value_or(drill::Mistake::Unreadable);
}

bool WrongAnswersOfTask::IsNew(const PlayedCheck& check) {
    const drill::Problem& problem = check.After.Problem;
    // The task is known by its numbers and its question together. On one task the texts 12, 12, 15
    // give true, false, true; a new task starts with an empty set.
    const std::string task = std::to_string(static_cast<int>(problem.Kind)) + " " +
                             std::to_string(problem.P6) + " " + std::to_string(problem.G) + " " +
                             std::to_string(problem.W600) + " " + problem.QuestionText;
    if (task != task_) {
        task_ = task;
        given_.clear();
    }
    return given_.insert(drill::OneLine(check.Typed)).second;
}

RecordedPupil PlayAndRecord(const ScriptedPupil& pupil, const QString& path, bool keepGames) {
    Recording recording(path, pupil.Login);
    Expectation expectation(pupil.Login, keepGames);
    Both both(recording, expectation);
    // Both holds references, and the results are moved out only after the play has ended.
    Play(pupil, both);
    return {std::move(expectation.Figures()), std::move(expectation.Games()), recording.Problem()};
}

}  // namespace results::test
