#pragma once

#include <array>

// The level rule as the help text tells it to pupils, stated on its own so
// that the tests hold the drill to the words rather than to its own sums.
namespace drill::test {

// The surplus of successes over failures from which levels 2 to 9 hold: the
// first step at 6, then one more each time the surplus grows by 3. Reaching
// the last one ends the game.
inline constexpr std::array<int, 8> LevelThresholds = {6, 9, 12, 15, 18, 21, 24, 27};

// The level after `successes` tasks answered right at the first try and
// `failures` tasks that did not score.
int LevelFor(int successes, int failures);

}  // namespace drill::test
