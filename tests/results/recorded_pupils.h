#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QString>

#include "reading/figures.h"
#include "tests/results/scripted_pupils.h"

namespace results::test {

// One game as its pupil played it.
struct GameSeen {
    std::vector<PlayedCheck> Checks;
    bool ClosedNormally = true;
};

// A scripted pupil played and recorded.
struct RecordedPupil {
    // The figures as the games' own counters and reports give them, with each
    // wrong answer's kind as the recorder diagnosed it.
    reading::PupilFigures Expected;
    std::vector<GameSeen> Games;  // when kept
    std::string Problem;          // what went wrong in the recording, if anything
};

// Plays the pupil through the real drill and records each game with the
// real recorder's journal and its description of each check, at the play's
// own times, into the record file `path`.
RecordedPupil PlayAndRecord(const ScriptedPupil& pupil, const QString& path, bool keepGames = true);

// The kind of mistake the reading gives a check that was not right: the
// recorder's, or for an answer refused only for its whole part 0, its value's.
drill::Mistake RecordedMistake(const PlayedCheck& check);
// Whether the game refused the answer only for its whole part 0.
bool RefusedForZero(const PlayedCheck& check);

// The wrong answers given to the task on screen, each text once: a check of
// the same text again is the same answer. Forgets them when the task changes.
class WrongAnswersOfTask {
public:
    // Whether `check`, not right, is an answer not given to its task before.
    bool IsNew(const PlayedCheck& check);

private:
    std::string task_;
    std::set<std::string> given_;
};

}  // namespace results::test
