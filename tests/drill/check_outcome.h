#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <variant>

#include "drill/answer.h"
#include "drill/judge.h"
#include "drill/problem.h"

namespace drill::test {

enum class Outcome { Missing, Rejected, Right, Wrong };

// What a check of `typed` must come to, decided by the reader and the judge
// themselves, so that a soak can follow garbage as exactly as typed answers.
inline Outcome ExpectedOutcome(const Problem& problem, const std::string& typed) {
    const auto read = ReadAnswer(typed);
    if (const auto* error = std::get_if<InputError>(&read)) {
        return *error == ieMissing ? Outcome::Missing : Outcome::Rejected;
    }
    const Verdict verdict = Judge(problem, std::get<Answer>(read));
    if (verdict.Error) return Outcome::Rejected;
    return verdict.Correct ? Outcome::Right : Outcome::Wrong;
}

// The level that the counters call for: the surplus of successes over
// failures, in steps of three from 6 on.
inline int ExpectedLevel(int successes, int attempts) {
    const int64_t surplus = std::max<int64_t>(0, 2 * int64_t{successes} - attempts);
    return surplus <= 5 ? 1 : static_cast<int>(std::min<int64_t>(surplus / 3, 9));
}

}  // namespace drill::test
