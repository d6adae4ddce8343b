#include "drill/answer.h"

#include <cstdint>
#include <numeric>
#include <optional>

namespace drill {
namespace {

// Numerators and denominators are kept in 16 bits.
constexpr uint64_t FractionLimit = UINT16_MAX;

// Reduced, a decimal part of n significant digits has a denominator of at
// least 2^n, so more than this many can never fit.
constexpr size_t MaxDecimalDigits = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWithDigit(std::string_view text) { return !text.empty() && IsDigit(text.front()); }

std::string_view TrimmedView(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string_view TakeDigits(std::string_view& text) {
    size_t count = 0;
    while (count < text.size() && IsDigit(text[count])) {
        ++count;
    }
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

// The digits after a decimal separator as a fraction in lowest terms; trailing
// zeros change nothing, so any number of them is accepted. Fails with
// ieBadDenominator when the reduced fraction does not fit 16 bits.
std::optional<InputError> ReadDecimalPart(std::string_view& text, Answer& answer) {
    std::string_view digits = TakeDigits(text);
    // Drop the trailing zeros; npos + 1 is 0, so all zeros leave nothing.
    digits = digits.substr(0, digits.find_last_not_of('0') + 1);
    if (digits.size() > MaxDecimalDigits) {
        return ieBadDenominator;
    }
    uint64_t numerator = 0;
    uint64_t denominator = 1;
    for (const char digit : digits) {
        numerator = numerator * 10 + static_cast<uint64_t>(digit - '0');
        denominator *= 10;
    }
    const uint64_t common = std::gcd(numerator, denominator);
    numerator /= common;
    denominator /= common;
    if (denominator > FractionLimit) {
        return ieBadDenominator;
    }
    answer.Num = static_cast<uint16_t>(numerator);
    answer.Den = static_cast<uint16_t>(denominator);
    return std::nullopt;
}

// What follows a fraction bar (already removed) over the given numerator.
std::optional<InputError> ReadDenominator(std::string_view& text, int32_t numerator,
                                          Answer& answer) {
    text = TrimmedView(text);
    if (!StartsWithDigit(text)) {
        return ieNoDenominator;
    }
    const int32_t denominator = ReadNumber(text);
    text = TrimmedView(text);
    if (denominator == 0) {
        return ieZeroDenominator;
    }
    if (static_cast<uint64_t>(numerator) > FractionLimit ||
        static_cast<uint64_t>(denominator) > FractionLimit) {
        return ieBadDenominator;
    }
    answer.Num = static_cast<uint16_t>(numerator);
    answer.Den = static_cast<uint16_t>(denominator);
    return std::nullopt;
}

// Reads a decimal part, a fraction or the fraction of a mixed number after the
// whole number; leaves the unit in text.
std::optional<InputError> ReadFractionPart(std::string_view& text, Answer& answer) {
    if (text.empty()) {
        return std::nullopt;
    }
    const char first = text.front();
    if (first == ',' || first == '.') {
        text.remove_prefix(1);
        // "12, kg" keeps its blank: only a decimal part is trimmed off.
        if (!StartsWithDigit(text)) {
            return std::nullopt;
        }
        const auto error = ReadDecimalPart(text, answer);
        text = TrimmedView(text);
        return error;
    }
    if (first == '/') {
        text.remove_prefix(1);
        const int32_t numerator = answer.Whole;
        answer.Whole = 0;
        return ReadDenominator(text, numerator, answer);
    }
    if (IsDigit(first)) {
        const int32_t numerator = ReadNumber(text);
        text = TrimmedView(text);
        if (text.empty() || text.front() != '/') {
            return ieLooseNumbers;
        }
        text.remove_prefix(1);
        return ReadDenominator(text, numerator, answer);
    }
    return std::nullopt;
}

}  // namespace

std::string TrimSpaces(std::string_view text) { return std::string(TrimmedView(text)); }

std::string OneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    bool blank = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            blank = !line.empty();
            continue;
        }
        if (blank) line += ' ';
        blank = false;
        line += c;
    }
    return line;
}

int32_t ReadNumber(std::string_view& text) {
    if (!StartsWithDigit(text)) {
        text = {};
        return 0;
    }
    int32_t value = 0;
    for (const char c : TakeDigits(text)) {
        const int32_t digit = c - '0';
        value = value > (INT32_MAX - digit) / 10 ? INT32_MAX : value * 10 + digit;
    }
    return value;
}

std::variant<Answer, InputError> ReadAnswer(std::string_view text) {
    std::string_view rest = TrimmedView(text);
    if (rest.empty()) {
        return ieMissing;
    }
    Answer answer;
    answer.Whole = ReadNumber(rest);
    if (answer.Whole == 0) {
        return ieZeroOrNoNumber;
    }
    rest = TrimmedView(rest);
    if (const auto error = ReadFractionPart(rest, answer)) {
        return *error;
    }
    // Not every keyboard has a euro key.
    answer.UnitPart = rest == "E" ? "€" : std::string(rest);
    return answer;
}

std::string InputErrorText(InputError error, ProblemKind kind, const Language& language) {
    switch (error) {
        case ieMissing: return language.Say("InputError", "Antwort fehlt!");
        case ieZeroOrNoNumber: return language.Say("InputError", "Antwort ist 0 oder keine Zahl!");
        case ieNoDenominator:
            return language.Say("InputError", "Nach dem Bruchstrich fehlt ein Nenner!");
        case ieLooseNumbers:
            return language.Say("InputError", "Antwort enthält unzusammenhängende Zahlen!");
        case ieWrongUnit:
            if (kind == ProblemKind::Prozentsatz) {
                return language.Say("InputError", "Das %-Zeichen fehlt oder ist falsch!");
            }
            return language.Say("InputError",
                                "Die Einheit fehlt oder ist falsch!\r"
                                "(Umwandlungen der Einheit sind leider auch nicht zulässig!)");
        case ieBadDenominator:
            return language.Say("InputError", "Nenner/ Dezimalbruch ist falsch!");
        case ieZeroDenominator: return language.Say("InputError", "Pfui Teufel! Null im Nenner!");
    }
    return {};
}

}  // namespace drill
