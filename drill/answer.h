#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "drill/problem.h"

namespace drill {

enum InputError : uint8_t {
    ieMissing = 0,
    ieZeroOrNoNumber = 1,
    ieNoDenominator = 2,
    ieLooseNumbers = 3,
    ieWrongUnit = 4,
    ieBadDenominator = 5,
    ieZeroDenominator = 255,
};

// A typed answer: Whole + Num/Den with the text that followed the number.
struct Answer {
    int32_t Whole = 0;
    uint16_t Num = 0;
    uint16_t Den = 1;
    std::string UnitPart;
};

// Removes blanks (U+0020 only) from both ends.
std::string TrimSpaces(std::string_view text);
// Line breaks and runs of blanks as one blank, none at either end: the text as
// one line, as a reader says it and as a teacher compares typed answers.
std::string OneLine(std::string_view text);

// Reads the leading run of ASCII digits and removes it from text; 0, with text
// emptied, when there is none. A run beyond the 32-bit range reads as INT32_MAX.
int32_t ReadNumber(std::string_view& text);

std::variant<Answer, InputError> ReadAnswer(std::string_view text);

// The message shown for an input error; the wrong-unit message depends on the
// kind of task.
std::string InputErrorText(InputError error, ProblemKind kind, const Language& language = German());

}  // namespace drill
