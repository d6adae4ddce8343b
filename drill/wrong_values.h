#pragma once

#include <cstdint>
#include <vector>

#include "drill/problem.h"
#include "drill/vocabulary.h"

namespace drill {

// A value exactly, in lowest terms with a positive denominator.
struct ExactValue {
    int64_t Numerator = 0;
    int64_t Denominator = 1;
};

ExactValue Exactly(const Quantity& quantity);

bool operator==(const ExactValue& a, const ExactValue& b);

// A wrong value that Diagnose names, and the kind of mistake it names.
struct NamedWrongValue {
    ExactValue Value;
    Mistake Kind;
};

// The wrong values of the task that Diagnose tells apart, in its order: a
// hundred times and a hundredth of the right value, each given value, each
// other combination of the two given ones. Each once, under the first kind
// that Diagnose finds for it, never the right value, and only what an Answer
// can hold: a pupil can type nothing else.
std::vector<NamedWrongValue> DiagnosedWrongValues(const Problem& problem);

}  // namespace drill
