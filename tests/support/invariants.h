#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "drill/answer.h"
#include "drill/judge.h"
#include "drill/problem.h"

// The rules that hold for every task, every read answer and every verdict,
// whatever the level, the draws and the typed text. Each returns the first
// rule broken, or nothing.
namespace drill::test {

// The rate comes from the table, the base is a multiple of 6 from 6 to 18000,
// W600 == P6 * G, the unit is a blank and at most three characters, the
// expected unit is % for a rate and the drawn unit otherwise, and the question
// names both given quantities.
std::string BrokenTaskRule(const Problem& problem);

// The rates a game at `level` draws: the level's own and those below, and the
// first of the next level, which the upper pull reaches.
std::set<int32_t> RatesDrawnAt(int level);

// The denominator is at least 1 and the answer above 0.
std::string BrokenAnswerRule(const Answer& answer);

// The judge raises only the unit and the denominator errors, and a verdict
// with an error is never correct.
std::string BrokenVerdictRule(const Verdict& verdict);

}  // namespace drill::test
