// Any bytes: the first ones draw a task, the rest is typed as the answer,
// read and judged. Besides crashes, it checks what must hold for every task and
// every typed text.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "drill/answer.h"
#include "drill/judge.h"
#include "drill/numbers.h"
#include "drill/problem.h"
#include "tests/fuzz/byte_random.h"
#include "tests/fuzz/require.h"
#include "tests/support/invariants.h"
#include "tests/support/typed_answer.h"

namespace {

using drill::Answer;
using drill::InputError;
using drill::Problem;
using drill::ProblemKind;
using fuzz::Require;

using Reading = std::variant<Answer, InputError>;

// Every rule broken is a finding, named by the rule.
void RequireNone(const std::string& brokenRule) { Require(brokenRule.empty(), brokenRule.c_str()); }

// Compares field by field as read, not by value: 1/2 and 2/4 are different readings. The index
// comes first because std::get throws when the other reading holds the other type.
bool SameReading(const Reading& a, const Reading& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const auto* error = std::get_if<InputError>(&a)) {
        return *error == std::get<InputError>(b);
    }
    const Answer& x = std::get<Answer>(a);
    const Answer& y = std::get<Answer>(b);
    return x.Whole == y.Whole && x.Num == y.Num && x.Den == y.Den && x.UnitPart == y.UnitPart;
}

// Reads the text a second time with one blank before and two after it, then checks the first
// reading by its type: an error against the trimmed text, an answer against the answer rules and
// the end of the text.
void CheckReading(std::string_view text, const Reading& reading) {
    Require(SameReading(reading, drill::ReadAnswer(" " + std::string(text) + "  ")),
            "blanks around the answer change nothing");
    const std::string trimmed = drill::TrimSpaces(text);
    if (const auto* error = std::get_if<InputError>(&reading)) {
        // ReadAnswer gets the text alone, without the task, so it has no unit to compare with.
        Require(*error != drill::ieWrongUnit, "only the judge finds a wrong unit");
        // Comparing the two truth values checks both directions: blank text must give this error,
        // and other text must not.
        Require((*error == drill::ieMissing) == trimmed.empty(),
                "missing means nothing but blanks");
        return;
    }
    const Answer& answer = std::get<Answer>(reading);
    RequireNone(drill::test::BrokenAnswerRule(answer));
    // An answer without a unit passes here, since every text ends with the empty one. A typed E at
    // the end may stand for €, which is why that pair is let through.
    Require(std::string_view(trimmed).ends_with(answer.UnitPart) ||
                (answer.UnitPart == "€" && trimmed.ends_with('E')),
            "the unit part is the end of the typed text");
}

// The name of the asked quantity, by ProblemKind.
constexpr std::array<std::string_view, 3> TypeTexts{"Prozentsatz?", "Prozentwert?", "Grundwert?"};

// Works the verdict out anew from the asked quantity and compares it with the judge's, in the
// order unit, denominator, value. Each stage returns early when its error leaves nothing further
// to compare.
void CheckVerdict(const Problem& problem, const Answer& answer, const drill::Verdict& verdict) {
    const drill::test::Quantity asked = drill::test::AskedQuantity(problem);
    const int64_t scale = asked.Denominator;
    const drill::Solution solution = drill::Solve(problem);
    // The kind is used as an index, so TypeTexts must keep the order of the enumerators.
    Require(solution.AskedQuantity == TypeTexts[static_cast<std::size_t>(problem.Kind)],
            "the solution names the asked quantity");
    Require(
        solution.Value == drill::FormatMixed(asked.Value, static_cast<uint16_t>(asked.Denominator)),
        "the correction is the asked quantity");
    RequireNone(drill::test::BrokenVerdictRule(verdict));

    const std::string expectedUnit =
        problem.Kind == ProblemKind::Prozentsatz ? "%" : drill::TrimSpaces(problem.ExpectedUnit);
    // Checked in one direction only: the judge may accept other spellings of a unit as well. For a
    // rate the next check closes the other direction.
    if (answer.UnitPart == expectedUnit) {
        Require(verdict.Error != drill::ieWrongUnit, "the expected unit itself is never wrong");
    }
    if (problem.Kind == ProblemKind::Prozentsatz && answer.UnitPart != "%") {
        Require(verdict.Error == drill::ieWrongUnit, "a rate needs the % sign");
    }
    if (verdict.Error == drill::ieWrongUnit) {
        return;
    }
    // Den must not be 0 here. With a scale of 6, thirds fit because 6 % 3 is 0, while quarters
    // leave 2 and must bring the denominator error.
    const bool fitsScale = scale % answer.Den == 0;
    Require(verdict.Error.has_value() != fitsScale,
            "the denominator error comes exactly when the denominator does not divide the scale");
    if (!fitsScale) {
        return;
    }
    // Whole + Num/Den == value/scale, cross-multiplied; no product leaves 64 bits.
    const bool equal = (int64_t{answer.Whole} * answer.Den + answer.Num) * scale ==
                       int64_t{asked.Value} * answer.Den;
    // For 2 1/2 typed against 15/6, both sides are 30: (2 · 2 + 1) · 6 and 15 · 2. Unreduced
    // fractions such as 2 3/6 therefore count as equal.
    Require(verdict.Correct == equal, "correct exactly when the value matches");
}

}  // namespace

// The order of the draws decides what each input byte means: a draw added or moved makes kept
// inputs stand for other tasks.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ByteRandom random({data, size});
    // 0 and 9 lie outside the task levels: the generator must hold them in range.
    const int level = random.Random(10);
    Problem problem;
    // A byte of 4 gives 4 % 3 = 1. The kind is set before the numbers are generated and the
    // question is asked.
    problem.Kind = static_cast<ProblemKind>(random.Random(3));
    drill::GenerateNumbers(problem, level, random);
    drill::AskQuestion(problem, random);
    RequireNone(drill::test::BrokenTaskRule(problem));

    // Must come after the last draw, as it takes whatever bytes the draws left. It may be empty,
    // which has to read as a missing answer.
    const std::string_view text = random.Rest();
    const Reading reading = drill::ReadAnswer(text);
    CheckReading(text, reading);
    if (const auto* answer = std::get_if<Answer>(&reading)) {
        CheckVerdict(problem, *answer, drill::Judge(problem, *answer));
    }
    // Reaching this line means every rule held, since a broken one aborts in Require.
    return 0;
}
