#include "drill/judge.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "drill/numbers.h"
#include "drill/utf8.h"
#include "drill/vocabulary.h"

namespace drill {
namespace {

constexpr size_t UnitLength = 6;

using Characters = std::vector<std::string_view>;
using Spellings = std::array<Characters, 3>;

// The ways a pupil may write an exponent of the expected unit; the first is the
// sign itself.
const Spellings SquareSpellings{Characters{"²"}, Characters{"2"}, Characters{"^", "2"}};
const Spellings CubeSpellings{Characters{"³"}, Characters{"3"}, Characters{"^", "3"}};

// Where the exponent's sign first stands in unit, and the spellings that apply
// there: unit.size() and the sign alone when it does not occur.
std::pair<size_t, std::span<const Characters>> ExponentIn(const Characters& unit,
                                                          const Spellings& spellings) {
    const size_t at = static_cast<size_t>(
        std::find(unit.begin(), unit.end(), spellings.front().front()) - unit.begin());
    if (at == unit.size()) {
        return {at, std::span(spellings).first(1)};
    }
    return {at, spellings};
}

bool UnitWrong(const Problem& problem, const Answer& answer) {
    if (problem.Kind == ProblemKind::Prozentsatz) {
        return answer.UnitPart != "%";
    }
    return UnitDiffers(answer.UnitPart, TrimUnit(problem.ExpectedUnit));
}

}  // namespace

Solution Solve(const Problem& problem, const Language& language) {
    const Quantity asked = AskedQuantity(problem);
    Solution solution;
    solution.Value = FormatMixed(asked.Numerator, asked.Denominator);
    solution.Unit = TrimUnit(problem.ExpectedUnit);
    solution.Correction = solution.Value + " " + solution.Unit;
    solution.AskedQuantity = QuantityName(problem.Kind, language) + '?';
    // Two blanks before each unit: one from the formula and the unit's own.
    const std::string base = FormatMixed(problem.G, 1) + " " + problem.UnitText;
    const std::string value = FormatMixed(problem.W600, 600) + " " + problem.UnitText;
    const std::string rate = FormatMixed(problem.P6, 6) + " %";
    switch (problem.Kind) {
        case ProblemKind::Prozentsatz:
            solution.Formula =
                Fill(language.Say("Formula", " p = W / G * 100 ;  G = %1;  W = %2"), {base, value});
            break;
        case ProblemKind::Prozentwert:
            solution.Formula =
                Fill(language.Say("Formula", " W = G * p/100 ;  G = %1;  p = %2"), {base, rate});
            break;
        case ProblemKind::Grundwert:
            solution.Formula =
                Fill(language.Say("Formula", " G = W * 100/p ;  W = %1;  p = %2"), {value, rate});
            break;
    }
    return solution;
}

std::string TrimUnit(std::string_view expected) {
    std::string unit = TrimSpaces(expected);
    const Characters characters = SplitCharacters(unit);
    if (characters.size() > UnitLength) {
        unit.resize(static_cast<size_t>(characters[UnitLength].data() - unit.data()));
    }
    return unit;
}

bool UnitDiffers(std::string_view given, std::string_view expected) {
    if (given == expected) {
        return false;
    }
    const Characters typed = SplitCharacters(given);
    const Characters wanted = SplitCharacters(expected);
    const auto [squareAt, squares] = ExponentIn(wanted, SquareSpellings);
    const auto [cubeAt, cubes] = ExponentIn(wanted, CubeSpellings);
    // Only a spelled-out exponent stands for the sign: "m" alone is a length,
    // not an area.
    for (const Characters& square : squares) {
        for (const Characters& cube : cubes) {
            Characters spelled;
            for (size_t i = 0; i < wanted.size(); ++i) {
                if (i == squareAt) {
                    spelled.insert(spelled.end(), square.begin(), square.end());
                } else if (i == cubeAt) {
                    spelled.insert(spelled.end(), cube.begin(), cube.end());
                } else {
                    spelled.push_back(wanted[i]);
                }
            }
            if (spelled == typed) {
                return false;
            }
        }
    }
    return true;
}

Verdict Judge(const Problem& problem, const Answer& answer) {
    // The answer is compared over the asked quantity's own denominator.
    const Quantity asked = AskedQuantity(problem);
    Verdict verdict;
    if (UnitWrong(problem, answer)) {
        verdict.Error = ieWrongUnit;
    } else if (answer.Den == 0 || asked.Denominator % answer.Den != 0) {
        verdict.Error = ieBadDenominator;
    } else {
        // In 64 bits no answer can overflow; a huge one is simply wrong.
        const int64_t given = int64_t{asked.Denominator / answer.Den} *
                              (int64_t{answer.Den} * answer.Whole + answer.Num);
        verdict.Correct = given == asked.Numerator;
    }
    return verdict;
}

}  // namespace drill
