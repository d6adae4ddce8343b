#include "tests/support/typed_answer.h"

#include <array>
#include <cstddef>
#include <numeric>
#include <string_view>

#include "drill/answer.h"
#include "drill/numbers.h"

namespace drill::test {

namespace {

// The reader keeps numerators and denominators in 16 bits.
constexpr int64_t LargestNumerator = 65535;

constexpr std::array<std::string_view, 28> GarbagePieces{
    "0", "1", "3", "7", "12", "65536", "99999999999", " ",   "  ", ",",       ".", "/", "^", "-",
    "+", "%", "E", "e", "kg", "Kg",    "m²",          "m^3", "€",  "Prozent", "ü", "ß", "½", "x",
};
constexpr std::array<std::string_view, 3> RawBytePieces{"\t", "\xff", "\xc3"};

template <typename Options>
const auto& Pick(const Options& options, std::mt19937& choices) {
    return options[std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(choices)];
}

bool Chance(std::mt19937& choices, double probability) {
    return std::bernoulli_distribution(probability)(choices);
}

// The decimal digits of n/d, or none when d has a prime factor other than 2
// and 5 and the fraction has no finite decimal.
std::string DecimalDigits(int64_t n, int64_t d) {
    int64_t power = 1;
    int digits = 0;
    while (power % d != 0) {
        if (digits == 4) return {};
        power *= 10;
        ++digits;
    }
    const std::string text = std::to_string(n * (power / d));
    return std::string(static_cast<std::size_t>(digits) - text.size(), '0') + text;
}

std::string Spelled(const Problem& problem, Quantity quantity, std::mt19937& choices) {
    std::string text = Pick(NumberSpellings(quantity), choices);
    text += Chance(choices, 0.5) ? " " : "";
    text += Pick(UnitSpellings(problem), choices);
    if (Chance(choices, 0.2)) text = "  " + text;
    if (Chance(choices, 0.2)) text += " ";
    return text;
}

// An exact non-negative fraction; nothing here comes near 64 bits.
struct Fraction {
    int64_t Num;
    int64_t Den;
};

Fraction operator*(Fraction a, Fraction b) { return {a.Num * b.Num, a.Den * b.Den}; }
Fraction operator/(Fraction a, Fraction b) { return {a.Num * b.Den, a.Den * b.Num}; }

// `value` in steps of 1/`steps`, the smallest a typed answer of its kind may
// use. A task keeps W600 == P6 * G, so the steps come out whole. The empty task
// before the first gives nothing to work from: no answer to it may score.
Quantity InSteps(Fraction value, int32_t steps) {
    if (value.Den == 0) return {0, steps};
    return {static_cast<int32_t>(value.Num * steps / value.Den), steps};
}

}  // namespace

Quantity QuantityOf(const Problem& problem, ProblemKind which) {
    // The quantities as the task gives them: p in percent, W and G in the unit.
    const Fraction p{problem.P6, 6};
    const Fraction W{problem.W600, 600};
    const Fraction G{problem.G, 1};
    const Fraction hundred{100, 1};
    // The asked one follows from the two given ones by its meaning, never from
    // the field the task keeps for it.
    const bool asked = which == problem.Kind;
    switch (which) {
        case ProblemKind::Prozentsatz: return InSteps(asked ? W / G * hundred : p, 6);
        case ProblemKind::Prozentwert: return InSteps(asked ? G * p / hundred : W, 600);
        case ProblemKind::Grundwert: break;
    }
    return InSteps(asked ? W * hundred / p : G, 1);
}

std::string QuantityText(const Problem& problem, ProblemKind which, int32_t extraWholes) {
    const Quantity quantity = QuantityOf(problem, which);
    const std::string number = FormatMixed(quantity.Value + quantity.Denominator * extraWholes,
                                           static_cast<uint16_t>(quantity.Denominator));
    return number + (which == ProblemKind::Prozentsatz ? " %" : problem.UnitText);
}

std::vector<std::string> NumberSpellings(Quantity quantity) {
    const int64_t whole = quantity.Value / quantity.Denominator;
    const int64_t rest = quantity.Value % quantity.Denominator;
    const int64_t common = std::gcd(rest, int64_t{quantity.Denominator});
    const int64_t n = rest / common;
    const int64_t d = quantity.Denominator / common;
    const std::string wholeText = std::to_string(whole);
    const std::string fraction = std::to_string(n) + "/" + std::to_string(d);
    const std::string improper = std::to_string(whole * d + n);

    std::vector<std::string> spellings;
    if (rest == 0) {
        spellings.push_back(wholeText);
    } else {
        if (whole > 0) {
            spellings.push_back(wholeText + " " + fraction);
            spellings.push_back(wholeText + " " + std::to_string(n) + " / " + std::to_string(d));
        }
        if (whole * d + n <= LargestNumerator) {
            spellings.push_back(improper + "/" + std::to_string(d));
            spellings.push_back(improper + " /" + std::to_string(d));
        }
        if (whole > 0 && d != quantity.Denominator) {
            spellings.push_back(wholeText + " " + std::to_string(n * (quantity.Denominator / d)) +
                                "/" + std::to_string(quantity.Denominator));
        }
    }
    if (whole > 0) {
        const std::string digits = rest == 0 ? "0" : DecimalDigits(n, d);
        if (!digits.empty()) {
            spellings.push_back(wholeText + "," + digits);
            spellings.push_back(wholeText + "." + digits);
            // A trailing zero changes nothing while the digits fit the reader.
            if (digits.size() < 4) spellings.push_back(wholeText + "." + digits + "0");
        }
    }
    return spellings;
}

std::vector<std::string> UnitSpellings(const Problem& problem) {
    if (problem.Kind == ProblemKind::Prozentsatz) return {"%"};
    const std::string unit = TrimSpaces(problem.UnitText);
    if (unit == "€") return {"€", "E"};
    if (unit == "m²") return {"m²", "m2", "m^2"};
    if (unit == "m³") return {"m³", "m3", "m^3"};
    return {unit};
}

std::string RightAnswer(const Problem& problem, std::mt19937& choices) {
    return Spelled(problem, test::AskedQuantity(problem), choices);
}

std::string WrongAnswer(const Problem& problem, std::mt19937& choices) {
    Quantity quantity = test::AskedQuantity(problem);
    quantity.Value += Chance(choices, 0.5) ? quantity.Denominator : 1;
    return Spelled(problem, quantity, choices);
}

std::string EmptyAnswer(std::mt19937& choices) {
    return std::string(std::uniform_int_distribution<std::size_t>(0, 3)(choices), ' ');
}

std::string GarbageAnswer(std::mt19937& choices, bool rawBytes) {
    std::string text;
    const int pieces = std::uniform_int_distribution<int>(1, 8)(choices);
    for (int piece = 0; piece < pieces; ++piece) {
        const bool raw = rawBytes && Chance(choices, 0.1);
        text += raw ? Pick(RawBytePieces, choices) : Pick(GarbagePieces, choices);
    }
    return text;
}

}  // namespace drill::test
