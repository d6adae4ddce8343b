#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "drill/problem.h"

// What holds for every task of a worksheet, on paper or in the list.
namespace drill::test {

// The rates a game at `level` draws: the level's own and those below, and the
// first of the next level, which the upper pull reaches.
std::set<int32_t> RatesDrawnAt(int level);

// Empty when the game, reading `typed` as a pupil's answer, judges it right
// for the task; else what it made of it.
std::string WhyNotRight(const Problem& task, std::string_view typed);

}  // namespace drill::test
