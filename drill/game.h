#pragma once

#include <array>

#include "drill/answer.h"
#include "drill/display.h"
#include "drill/mosaic.h"
#include "drill/problem.h"
#include "drill/random.h"

namespace drill {

// Counters are plain ints: no run a person can play comes near their range, so
// the shown counts stay true and the level stays in 1..9.
struct DrillState {
    drill::Problem Problem;
    int Successes = 0;   // correct first-try answers
    int Attempts = 0;    // tasks started
    int EmptyCount = 0;  // empty answers since the last other input error
    int Level = 1;       // 1..9
    bool FirstTry = false;
};

// The game itself: drives the window only through Display.
class Game {
public:
    // The drill's part of window creation: counters 0, level 1.
    Game(Display& display, RandomSource& random);

    // The drill's part of the first activation of the window.
    void Activate();
    void NewTask();
    void CheckAnswer();

    const DrillState& State() const { return state_; }
    const std::array<Tile, TileCount>& Tiles() const { return mosaic_.Tiles(); }

private:
    void ReportInputError(InputError error);
    void UpdateLevel();
    void ShowGameEnd();

    Display& display_;
    RandomSource& random_;
    DrillState state_;
    Mosaic mosaic_;
};

}  // namespace drill
