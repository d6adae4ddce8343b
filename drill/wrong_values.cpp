/*
 * Works out, in exact fractions, the wrong results that a known slip would produce for a task. The
 * right value and the two given ones become reduced fractions, from which a fixed list of
 * candidates is calculated, each with its kind of mistake. A filter then drops candidates that are
 * undefined, right after all, impossible to enter or already listed.
 */
#include "drill/wrong_values.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <optional>

#include "drill/answer.h"

namespace drill {
namespace {

// Numerators stay under 2^27 and denominators under 2^10 in a task, so that
// every product of two of them and a hundred stays far inside 64 bits.
ExactValue Reduced(int64_t numerator, int64_t denominator) {
    // The sign moves to the numerator and the fraction is reduced, so that equal values have equal
    // members.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // gcd(0, 0) is 0, and the lower bound of 1 prevents a division by it. Zero over a nonzero
    // denominator becomes 0/1.
    const int64_t common = std::max<int64_t>(std::gcd(numerator, denominator), 1);
    return {numerator / common, denominator / common};
}

ExactValue Times(const ExactValue& a, const ExactValue& b) {
    return Reduced(a.Numerator * b.Numerator, a.Denominator * b.Denominator);
}

// Dividing by zero gives no value, which the filter later skips. A negative divisor is fine, since
// Reduced puts the sign right.
std::optional<ExactValue> Over(const ExactValue& a, const ExactValue& b) {
    if (b.Numerator == 0) return std::nullopt;
    return Reduced(a.Numerator * b.Denominator, a.Denominator * b.Numerator);
}

constexpr ExactValue Hundred{100, 1};

// Answer holds a whole part of 32 bits and a denominator of 16, and no sign.
bool FitsAnAnswer(const ExactValue& value) {
    return value.Numerator > 0 &&
           value.Denominator <= std::numeric_limits<decltype(Answer::Den)>::max() &&
           value.Numerator / value.Denominator <=
               std::numeric_limits<decltype(Answer::Whole)>::max();
}

}  // namespace

ExactValue Exactly(const Quantity& quantity) {
    return Reduced(quantity.Numerator, quantity.Denominator);
}

// Comparing the members is enough only for reduced fractions: a hand-made 2/4 would differ from
// 1/2.
bool operator==(const ExactValue& a, const ExactValue& b) {
    return a.Numerator == b.Numerator && a.Denominator == b.Denominator;
}

std::vector<NamedWrongValue> DiagnosedWrongValues(const Problem& problem) {
    const ExactValue right = Exactly(AskedQuantity(problem));
    const auto [givenA, givenB] = GivenQuantities(problem);
    const ExactValue a = Exactly(givenA);
    const ExactValue b = Exactly(givenB);
    // In Diagnose's order, so that a value two rules give keeps the first.
    const std::array<std::pair<std::optional<ExactValue>, Mistake>, 10> candidates{{
        {Times(right, Hundred), Mistake::FactorHundred},
        {Over(right, Hundred), Mistake::FactorHundred},
        {a, Mistake::GivenValue},
        {b, Mistake::GivenValue},
        {Over(Times(a, b), Hundred), Mistake::WrongFormula},
        {Over(Times(a, Hundred), b), Mistake::WrongFormula},
        {Over(Times(b, Hundred), a), Mistake::WrongFormula},
        {Times(a, b), Mistake::WrongFormula},
        {Over(a, b), Mistake::WrongFormula},
        {Over(b, a), Mistake::WrongFormula},
    }};
    std::vector<NamedWrongValue> named;
    // For 50 % of 200 the right value is 100. The candidate 50 * 200 / 100 is dropped because it
    // equals that, and 50 * 200 = 10000 because it is already listed as FactorHundred. Left are
    // 10000, 1, 50, 200, 25, 400, 1/4 and 4.
    for (const auto& candidate : candidates) {
        const std::optional<ExactValue>& value = candidate.first;
        if (!value || *value == right || !FitsAnAnswer(*value)) continue;
        const bool listed = std::any_of(named.begin(), named.end(), [&](const NamedWrongValue& n) {
            return n.Value == *value;
        });
        if (!listed) named.push_back({*value, candidate.second});
    }
    return named;
}

}  // namespace drill
