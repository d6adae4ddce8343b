/*
 * Puts a typed answer through the game's own reader and then its judge, as a pupil's would go. The
 * first stage to object returns its own message, so a failing test shows which one it was.
 */
#include "tests/worksheet/sheet_checks.h"

#include <algorithm>
#include <cstddef>
#include <variant>

#include "drill/answer.h"
#include "drill/judge.h"

namespace drill::test {

std::string WhyNotRight(const Problem& task, std::string_view typed) {
    const auto reading = ReadAnswer(typed);
    if (const auto* error = std::get_if<InputError>(&reading)) {
        return "the reader rejects \"" + std::string(typed) +
               "\": " + InputErrorText(*error, task.Kind);
    }
    // The reader's error has returned above; std::get would throw on it.
    const Verdict verdict = Judge(task, std::get<Answer>(reading));
    if (verdict.Error) {
        return "the judge rejects \"" + std::string(typed) +
               "\": " + InputErrorText(*verdict.Error, task.Kind);
    }
    if (!verdict.Correct) {
        return "the judge finds \"" + std::string(typed) + "\" wrong; the answer is " +
               Solve(task).Value;
    }
    return {};
}

}  // namespace drill::test
