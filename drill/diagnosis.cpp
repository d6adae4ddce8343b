#include "drill/diagnosis.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "drill/judge.h"

namespace drill {
namespace {

// Every product below stays under 2^104: numerators under 2^63, denominators
// under 2^42. 64 bits would not hold the cross-multiplied comparisons.
__extension__ using Wide = __int128;

// A value as a fraction with a positive denominator.
struct Fraction {
    Wide num;
    Wide den;
};

bool operator==(const Fraction& a, const Fraction& b) { return a.num * b.den == b.num * a.den; }

Fraction Times(const Fraction& a, const Fraction& b) { return {a.num * b.num, a.den * b.den}; }

// Nothing when the divisor is zero: a task without numbers has no quotient.
std::optional<Fraction> Over(const Fraction& a, const Fraction& b) {
    if (b.num == 0) return std::nullopt;
    const Wide sign = b.num < 0 ? -1 : 1;
    return Fraction{sign * a.num * b.den, sign * a.den * b.num};
}

Wide Magnitude(Wide value) { return value < 0 ? -value : value; }

constexpr Fraction Hundred{100, 1};

Fraction Exactly(const Quantity& quantity) { return {quantity.Numerator, quantity.Denominator}; }

bool FactorHundredOff(const Fraction& given, const Fraction& right) {
    return given == Times(right, Hundred) || Times(given, Hundred) == right;
}

// The right formula is one of these; its value was caught as right before.
bool AnotherFormula(const Fraction& given, const Fraction& a, const Fraction& b) {
    const std::array<std::optional<Fraction>, 6> combined{
        Over(Times(a, b), Hundred),
        Over(Times(a, Hundred), b),
        Over(Times(b, Hundred), a),
        Times(a, b),
        Over(a, b),
        Over(b, a),
    };
    for (const auto& formula : combined) {
        if (formula && given == *formula) return true;
    }
    return false;
}

// |given - right| <= |right| / 100, cross-multiplied.
bool WithinOnePercent(const Fraction& given, const Fraction& right) {
    const Wide difference = given.num * right.den - right.num * given.den;
    return Magnitude(difference) * 100 <= Magnitude(right.num) * given.den;
}

}  // namespace

Mistake Diagnose(const Problem& problem, const Answer& answer) {
    // The reader never gives a zero denominator; anything that does is no value.
    if (answer.Den == 0) return Mistake::Other;
    const Fraction given{Wide{answer.Whole} * answer.Den + answer.Num, answer.Den};
    const Fraction right = Exactly(AskedQuantity(problem));
    const auto [givenA, givenB] = GivenQuantities(problem);
    const Fraction a = Exactly(givenA);
    const Fraction b = Exactly(givenB);
    if (given == right) return Mistake::Right;
    if (FactorHundredOff(given, right)) return Mistake::FactorHundred;
    if (given == a || given == b) return Mistake::GivenValue;
    if (AnotherFormula(given, a, b)) return Mistake::WrongFormula;
    if (WithinOnePercent(given, right)) return Mistake::Rounded;
    return Mistake::Other;
}

std::optional<Mistake> DiagnoseRefused(const Problem& problem, std::string_view typed) {
    if (!std::holds_alternative<InputError>(ReadAnswer(typed))) return std::nullopt;
    const std::string text = TrimSpaces(typed);
    const std::size_t zeros = text.find_first_not_of('0');
    if (zeros == 0 || zeros == std::string::npos || zeros + 1 >= text.size()) return std::nullopt;
    if ((text[zeros] != ',' && text[zeros] != '.') || text[zeros + 1] < '0' ||
        text[zeros + 1] > '9')
        return std::nullopt;
    // Read with a whole part of 1 in place of the zeros, then take the 1 away:
    // the rest is read exactly as the game reads any decimal.
    const auto read = ReadAnswer("1" + text.substr(zeros));
    const Answer* answer = std::get_if<Answer>(&read);
    if (!answer || UnitDiffers(answer->UnitPart, TrimUnit(problem.ExpectedUnit)))
        return std::nullopt;
    Answer value = *answer;
    value.Whole = 0;
    const Mistake kind = Diagnose(problem, value);
    if (kind == Mistake::Right) return std::nullopt;
    return kind;
}

}  // namespace drill
