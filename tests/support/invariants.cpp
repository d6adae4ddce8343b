/*
 * Holds single tasks, answers and verdicts of the drill against rules that must be true whatever
 * was drawn or typed. Each check returns the text of the first rule broken, or an empty string
 * when all hold, so a caller can print the result as it is. No state is kept between calls, and
 * they may come in any order. RatesDrawnAt stands apart: it gives the set of rates to compare
 * draws with.
 */
#include "tests/support/invariants.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "drill/utf8.h"
#include "tests/support/typed_answer.h"

namespace drill::test {

namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The two quantities the question gives, as it writes them.
bool NamesTheGivenQuantities(const Problem& problem) {
    const std::string rate = QuantityText(problem, ProblemKind::Prozentsatz);
    const std::string value = QuantityText(problem, ProblemKind::Prozentwert);
    const std::string base = QuantityText(problem, ProblemKind::Grundwert);
    const std::string& question = problem.QuestionText;
    switch (problem.Kind) {
        case ProblemKind::Prozentsatz: return Contains(question, value) && Contains(question, base);
        case ProblemKind::Prozentwert: return Contains(question, rate) && Contains(question, base);
        case ProblemKind::Grundwert: break;
    }
    // Reached for Grundwert. In each case the quantity left out is the one asked for.
    return Contains(question, rate) && Contains(question, value);
}

}  // namespace

std::set<int32_t> RatesDrawnAt(int level) {
    // An index that is itself included: a level covers RatesPerLevel * level + 1 entries, cut off
    // at the end of the table.
    const size_t last =
        std::min(static_cast<size_t>(RatesPerLevel * level), PercentTable.size() - 1);
    return {PercentTable.begin(), PercentTable.begin() + static_cast<std::ptrdiff_t>(last) + 1};
}

std::string BrokenTaskRule(const Problem& problem) {
    if (std::find(PercentTable.begin(), PercentTable.end(), problem.P6) == PercentTable.end()) {
        return "the rate comes from the table";
    }
    if (problem.G < 6 || problem.G > 18000 || problem.G % 6 != 0) {
        return "the base is a multiple of 6 from 6 to 18000";
    }
    // Widened to 64 bits so that the product cannot overflow. With P6 300 (50 %) and G 60, W600
    // must be 18000, which stands for 30.
    if (int64_t{problem.W600} != int64_t{problem.P6} * problem.G) return "W600 == P6 * G";
    // The limit of 4 includes the leading blank. Characters are counted rather than bytes, so a
    // unit outside ASCII is not measured too long.
    if (!problem.UnitText.starts_with(' ') || SplitCharacters(problem.UnitText).size() > 4) {
        return "the unit is a blank and at most three characters";
    }
    // The percent sign comes without a blank, whereas the drawn unit keeps its leading one.
    const std::string expectedUnit =
        problem.Kind == ProblemKind::Prozentsatz ? std::string("%") : problem.UnitText;
    if (problem.ExpectedUnit != expectedUnit) {
        return "the expected unit is % for a rate, else the drawn unit";
    }
    if (!NamesTheGivenQuantities(problem)) return "the question names both given quantities";
    return {};
}

std::string BrokenAnswerRule(const Answer& answer) {
    if (answer.Den < 1) return "the denominator is at least 1";
    // A whole part of 0 is fine as long as the numerator is not 0 as well, as in 1/2.
    if (answer.Whole < 0 || (answer.Whole == 0 && answer.Num == 0)) return "an answer is above 0";
    return {};
}

std::string BrokenVerdictRule(const Verdict& verdict) {
    // An empty Error passes here, since a verdict without an error may be right or wrong.
    if (verdict.Error && *verdict.Error != ieWrongUnit && *verdict.Error != ieBadDenominator) {
        return "the judge raises only the unit and the denominator errors";
    }
    if (verdict.Error && verdict.Correct) return "a verdict with an error is never correct";
    return {};
}

}  // namespace drill::test
