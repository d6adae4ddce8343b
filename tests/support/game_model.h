#pragma once

#include <array>
#include <string>

#include "drill/game.h"
#include "drill/mosaic.h"
#include "drill/problem.h"

// What a played game must come to, worked out without asking the drill, so
// that a soak can hold the drill's counters, level and tiles against it.
namespace drill::test {

enum class Outcome { Missing, Rejected, Right, Wrong };

// What a check of `typed` must come to, decided by the reader and the judge
// themselves, so that a soak can follow garbage as exactly as typed answers.
Outcome ExpectedOutcome(const Problem& problem, const std::string& typed);

// How many tiles cover the photo.
int CountShown(const std::array<Tile, TileCount>& tiles);

struct GameModel {
    int Successes = 0;
    int Attempts = 0;
    int EmptyCount = 0;
    bool FirstTry = false;
    bool Sabotaged = false;
    bool Ended = false;
    // Worked out at each check only, so a new task leaves it as it was.
    int Level = LowestLevel;
    // The number of tiles covering the photo lies in this range: with 26
    // shown, a tile put back may find no place left.
    int ShownLow = 26;
    int ShownHigh = 26;

    void TaskStarted();

    // Returns whether the check scores.
    bool Checked(Outcome outcome);

    // What the drill's counters and level have other than the model, or
    // nothing.
    std::string Disagreement(const DrillState& state) const;

    // What is wrong with the number of covering tiles, or nothing; once
    // counted, the range closes on it.
    std::string CheckTiles(const std::array<Tile, TileCount>& tiles);
};

}  // namespace drill::test
