#pragma once

#include "drill/answer.h"
#include "drill/problem.h"
#include "drill/vocabulary.h"

namespace drill {

// The kind of the answer's value against the task, the first that applies in
// the order of Mistake, never Unreadable; exact, whatever the numbers. The unit is the judge's
// business: an answer it rejects is an input error, not a mistake.
Mistake Diagnose(const Problem& problem, const Answer& answer);

}  // namespace drill
