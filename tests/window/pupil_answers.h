#pragma once

#include <random>

#include <QString>

#include "drill/problem.h"

// What a pupil pastes into the answer box; typed answers come from the shared
// test support.
namespace window::test {

inline constexpr int PasteLength = 100'000;

// PasteLength characters: digits, garbage, or a right answer trailed by
// blanks.
QString PastedText(const drill::Problem& problem, std::mt19937& choices);

}  // namespace window::test
