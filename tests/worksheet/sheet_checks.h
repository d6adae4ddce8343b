#pragma once

#include <string>
#include <string_view>

#include "drill/problem.h"

// What holds for every task of a worksheet, on paper or in the list.
namespace drill::test {

// Empty when the game, reading `typed` as a pupil's answer, judges it right
// for the task; else what it made of it.
std::string WhyNotRight(const Problem& task, std::string_view typed);

}  // namespace drill::test
