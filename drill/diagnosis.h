#pragma once

#include <string_view>

#include "drill/answer.h"
#include "drill/problem.h"

namespace drill {

// What kind of slip a judged answer is, for a teacher who asks why pupils go
// wrong. The pupil never sees it.
enum class Mistake {
    Right,
    FactorHundred,  // a hundred times or a hundredth of the result
    GivenValue,     // one of the two given quantities copied
    WrongFormula,   // the two given quantities combined another way
    Rounded,        // within 1 % of the result
    Other,
};

// The German names the record keeps.
std::string_view MistakeName(Mistake mistake);

// The kind of the answer's value against the task, the first that applies in
// the order of Mistake; exact, whatever the numbers. The unit is the judge's
// business: an answer it rejects is an input error, not a mistake.
Mistake Diagnose(const Problem& problem, const Answer& answer);

}  // namespace drill
