// Any bytes: the first ones draw a task, the rest is typed as the answer,
// read and judged. Besides crashes, it checks what must hold for every task and
// every typed text.

#include <algorithm>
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
#include "drill/utf8.h"
#include "tests/fuzz/byte_random.h"
#include "tests/fuzz/require.h"
#include "tests/support/typed_answer.h"

namespace {

using drill::Answer;
using drill::InputError;
using drill::Problem;
using drill::ProblemKind;
using fuzz::Require;

using Reading = std::variant<Answer, InputError>;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

void CheckTask(const Problem& problem) {
    Require(std::find(drill::PercentTable.begin(), drill::PercentTable.end(), problem.P6) !=
                drill::PercentTable.end(),
            "the rate comes from the table");
    Require(problem.G >= 6 && problem.G <= 18000 && problem.G % 6 == 0,
            "the base is a multiple of 6 from 6 to 18000");
    Require(int64_t{problem.W600} == int64_t{problem.P6} * problem.G, "W600 == P6 * G");
    Require(
        problem.UnitText.starts_with(' ') && drill::SplitCharacters(problem.UnitText).size() <= 4,
        "the unit is a blank and at most three characters");
    Require(problem.ExpectedUnit ==
                (problem.Kind == ProblemKind::Prozentsatz ? std::string("%") : problem.UnitText),
            "the expected unit is % for a rate, else the drawn unit");

    const std::string rate = drill::test::QuantityText(problem, ProblemKind::Prozentsatz);
    const std::string value = drill::test::QuantityText(problem, ProblemKind::Prozentwert);
    const std::string base = drill::test::QuantityText(problem, ProblemKind::Grundwert);
    const bool givesBoth =
        problem.Kind == ProblemKind::Prozentsatz
            ? Contains(problem.QuestionText, value) && Contains(problem.QuestionText, base)
        : problem.Kind == ProblemKind::Prozentwert
            ? Contains(problem.QuestionText, rate) && Contains(problem.QuestionText, base)
            : Contains(problem.QuestionText, rate) && Contains(problem.QuestionText, value);
    Require(givesBoth, "the question names both given quantities");
}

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

void CheckReading(std::string_view text, const Reading& reading) {
    Require(SameReading(reading, drill::ReadAnswer(" " + std::string(text) + "  ")),
            "blanks around the answer change nothing");
    const std::string trimmed = drill::TrimSpaces(text);
    if (const auto* error = std::get_if<InputError>(&reading)) {
        Require(*error != drill::ieWrongUnit, "only the judge finds a wrong unit");
        Require((*error == drill::ieMissing) == trimmed.empty(),
                "missing means nothing but blanks");
        return;
    }
    const Answer& answer = std::get<Answer>(reading);
    Require(answer.Den >= 1, "the denominator is at least 1");
    Require(answer.Whole >= 0 && (answer.Whole > 0 || answer.Num > 0), "an answer is above 0");
    Require(std::string_view(trimmed).ends_with(answer.UnitPart) ||
                (answer.UnitPart == "€" && trimmed.ends_with('E')),
            "the unit part is the end of the typed text");
}

// The name of the asked quantity, by ProblemKind.
constexpr std::array<std::string_view, 3> TypeTexts{"Prozentsatz?", "Prozentwert?", "Grundwert?"};

void CheckVerdict(const Problem& problem, const Answer& answer, const drill::Verdict& verdict) {
    const drill::test::Quantity asked = drill::test::AskedQuantity(problem);
    const int64_t scale = asked.Denominator;
    Require(verdict.TypeText == TypeTexts[static_cast<std::size_t>(problem.Kind)],
            "the verdict names the asked quantity");
    Require(verdict.CorrectText ==
                drill::FormatMixed(asked.Value, static_cast<uint16_t>(asked.Denominator)),
            "the correction is the asked quantity");
    Require(!verdict.Error || *verdict.Error == drill::ieWrongUnit ||
                *verdict.Error == drill::ieBadDenominator,
            "the judge raises only the unit and the denominator errors");
    Require(!(verdict.Error && verdict.Correct), "a verdict with an error is never correct");

    const std::string expectedUnit =
        problem.Kind == ProblemKind::Prozentsatz ? "%" : drill::TrimSpaces(problem.ExpectedUnit);
    if (answer.UnitPart == expectedUnit) {
        Require(verdict.Error != drill::ieWrongUnit, "the expected unit itself is never wrong");
    }
    if (problem.Kind == ProblemKind::Prozentsatz && answer.UnitPart != "%") {
        Require(verdict.Error == drill::ieWrongUnit, "a rate needs the % sign");
    }
    if (verdict.Error == drill::ieWrongUnit) {
        return;
    }
    const bool fitsScale = scale % answer.Den == 0;
    Require(verdict.Error.has_value() != fitsScale,
            "the denominator error comes exactly when the denominator does not divide the scale");
    if (!fitsScale) {
        return;
    }
    // Whole + Num/Den == value/scale, cross-multiplied; no product leaves 64 bits.
    const bool equal = (int64_t{answer.Whole} * answer.Den + answer.Num) * scale ==
                       int64_t{asked.Value} * answer.Den;
    Require(verdict.Correct == equal, "correct exactly when the value matches");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ByteRandom random({data, size});
    // 0 and 9 lie outside the task levels: the generator must hold them in range.
    const int level = random.Random(10);
    Problem problem;
    problem.Kind = static_cast<ProblemKind>(random.Random(3));
    drill::GenerateNumbers(problem, level, random);
    drill::AskQuestion(problem, random);
    CheckTask(problem);

    const std::string_view text = random.Rest();
    const Reading reading = drill::ReadAnswer(text);
    CheckReading(text, reading);
    if (const auto* answer = std::get_if<Answer>(&reading)) {
        CheckVerdict(problem, *answer, drill::Judge(problem, *answer));
    }
    return 0;
}
