#include "tests/window/pupil_answers.h"

#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "drill/answer.h"

namespace window::test {

namespace {

// The reader keeps numerators and denominators in 16 bits.
constexpr std::int64_t LargestNumerator = 65535;

template <typename T>
const T& Pick(const std::vector<T>& options, std::mt19937& choices) {
    return options[std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(choices)];
}

bool Chance(std::mt19937& choices, double probability) {
    return std::bernoulli_distribution(probability)(choices);
}

// The asked quantity in units of 1/Denominator.
struct Quantity {
    std::int32_t Value;
    std::int32_t Denominator;
};

Quantity Asked(const drill::Problem& problem) {
    switch (problem.Kind) {
        case drill::ProblemKind::Prozentsatz: return {problem.P6, 6};
        case drill::ProblemKind::Prozentwert: return {problem.W600, 600};
        case drill::ProblemKind::Grundwert: return {problem.G, 1};
    }
    return {0, 1};
}

// The decimal digits of n/d, or none when d has a prime factor other than 2
// and 5 and the fraction has no finite decimal.
std::string DecimalDigits(std::int64_t n, std::int64_t d) {
    std::int64_t power = 1;
    int digits = 0;
    while (power % d != 0) {
        if (digits == 4) return {};
        power *= 10;
        ++digits;
    }
    std::string text = std::to_string(n * (power / d));
    return std::string(static_cast<std::size_t>(digits) - text.size(), '0') + text;
}

// Every spelling of value/denominator that the reader takes for that value.
// A whole part of 0 cannot be typed before a separator or a blank.
std::vector<std::string> NumberSpellings(Quantity quantity) {
    const std::int64_t whole = quantity.Value / quantity.Denominator;
    const std::int64_t rest = quantity.Value % quantity.Denominator;
    const std::int64_t common = std::gcd(rest, std::int64_t{quantity.Denominator});
    const std::int64_t n = rest / common;
    const std::int64_t d = quantity.Denominator / common;
    const std::string wholeText = std::to_string(whole);

    std::vector<std::string> spellings;
    if (rest == 0) {
        spellings.push_back(wholeText);
    } else {
        if (whole > 0)
            spellings.push_back(wholeText + " " + std::to_string(n) + "/" + std::to_string(d));
        if (whole * d + n <= LargestNumerator) {
            spellings.push_back(std::to_string(whole * d + n) + "/" + std::to_string(d));
        }
        if (whole > 0 && d != quantity.Denominator) {
            const std::int64_t scale = quantity.Denominator / d;
            spellings.push_back(wholeText + " " + std::to_string(n * scale) + "/" +
                                std::to_string(quantity.Denominator));
        }
    }
    if (whole > 0) {
        const std::string digits = rest == 0 ? "0" : DecimalDigits(n, d);
        if (!digits.empty()) {
            spellings.push_back(wholeText + "," + digits);
            // A trailing zero changes nothing while the digits fit the reader.
            spellings.push_back(wholeText + "." + (digits.size() < 4 ? digits + "0" : digits));
        }
    }
    return spellings;
}

std::vector<std::string> UnitSpellings(const drill::Problem& problem) {
    if (problem.Kind == drill::ProblemKind::Prozentsatz) return {"%"};
    const std::string unit = drill::TrimSpaces(problem.UnitText);
    if (unit == "€") return {"€", "E"};
    if (unit == "m²") return {"m²", "m2", "m^2"};
    if (unit == "m³") return {"m³", "m3", "m^3"};
    return {unit};
}

QString Spelled(const drill::Problem& problem, Quantity quantity, std::mt19937& choices) {
    std::string text = Pick(NumberSpellings(quantity), choices);
    text += Chance(choices, 0.5) ? " " : "";
    text += Pick(UnitSpellings(problem), choices);
    if (Chance(choices, 0.2)) text = "  " + text;
    if (Chance(choices, 0.2)) text += " ";
    return QString::fromStdString(text);
}

const std::vector<std::string> GarbagePieces{
    "0", "1", "3", "7", "12", "65536", "99999999999", " ",   "  ", ",",       ".", "/", "^", "-",
    "+", "%", "E", "e", "kg", "Kg",    "m²",          "m^3", "€",  "Prozent", "ü", "ß", "½", "x",
};

}  // namespace

QString RightAnswer(const drill::Problem& problem, std::mt19937& choices) {
    return Spelled(problem, Asked(problem), choices);
}

QString WrongAnswer(const drill::Problem& problem, std::mt19937& choices) {
    Quantity quantity = Asked(problem);
    quantity.Value += Chance(choices, 0.5) ? quantity.Denominator : 1;
    return Spelled(problem, quantity, choices);
}

QString EmptyAnswer(std::mt19937& choices) {
    return QString(std::uniform_int_distribution<int>(0, 3)(choices), QLatin1Char(' '));
}

QString GarbageAnswer(std::mt19937& choices) {
    std::string text;
    const int pieces = std::uniform_int_distribution<int>(1, 8)(choices);
    for (int piece = 0; piece < pieces; ++piece) text += Pick(GarbagePieces, choices);
    return QString::fromStdString(text);
}

QString PastedText(const drill::Problem& problem, std::mt19937& choices) {
    QString text;
    switch (std::uniform_int_distribution<int>(0, 2)(choices)) {
        case 0: text = QStringLiteral("1234567890").repeated(PasteLength / 10); break;
        case 1: text = RightAnswer(problem, choices); break;
        default:
            while (text.size() < PasteLength) text += GarbageAnswer(choices);
            break;
    }
    return text.leftJustified(PasteLength, QLatin1Char(' '), true);
}

}  // namespace window::test
