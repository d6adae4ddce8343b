#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "drill/answer.h"
#include "drill/problem.h"

namespace drill {

// What a check finds; the texts that correct a wrong answer are Solve's.
struct Verdict {
    std::optional<InputError> Error;
    bool Correct = false;
};

// The expected unit as it is stored and compared: blanks trimmed, at most six
// characters.
std::string TrimUnit(std::string_view expected);

// A task's answer as the correction shows it after a wrong one: the game's
// window and the worksheet's solutions both take it from here.
struct Solution {
    std::string Value;          // the asked quantity as a mixed number: "37 1/2"
    std::string Unit;           // the trimmed expected unit: "%", "kg"
    std::string Correction;     // the value and its unit: "37 1/2 kg"
    std::string AskedQuantity;  // "Prozentsatz?", ...
    std::string Formula;        // the formula with the given numbers put in
};

Solution Solve(const Problem& problem, const Language& language = German());

// True when the pupil's unit does not stand for the expected one; m2 and m^2
// stand for m², m3 and m^3 for m³.
bool UnitDiffers(std::string_view given, std::string_view expected);

// Judges against the trimmed ExpectedUnit, whatever the problem holds.
Verdict Judge(const Problem& problem, const Answer& answer);

}  // namespace drill
