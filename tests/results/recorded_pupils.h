#pragma once

#include <optional>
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

// The kind of mistake the recorder gives a check that was not right.
drill::Mistake RecordedMistake(const PlayedCheck& check);

}  // namespace results::test
