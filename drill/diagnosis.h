#pragma once

#include <optional>
#include <string_view>

#include "drill/answer.h"
#include "drill/problem.h"
#include "drill/vocabulary.h"

namespace drill {

// The kind of the answer's value against the task, the first that applies in
// the order of Mistake, never Unreadable; exact, whatever the numbers. The unit is the judge's
// business: an answer it rejects is an input error, not a mistake.
Mistake Diagnose(const Problem& problem, const Answer& answer);

// An answer the game refuses only because its whole part is 0 ("0,03 kg",
// "0.5 %": values under 1 are taken as fractions only), diagnosed by the value
// it shows; nothing for any other text, for one whose unit the judge refuses
// too, and for the right value, whose only fault is the refusal.
std::optional<Mistake> DiagnoseRefused(const Problem& problem, std::string_view typed);

}  // namespace drill
