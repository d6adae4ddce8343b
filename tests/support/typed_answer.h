#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "drill/problem.h"

// Answers as pupils type them, from the one right spelling of a task's answer
// to every spelling the reader accepts, and the slips and garbage in between.
namespace drill::test {

// A quantity of a task over the fixed denominator it is compared in: the rate
// in sixths of a percent, the value in 600ths, the base in wholes.
struct Quantity {
    int32_t Value;
    int32_t Denominator;
};

// The asked quantity worked out from the two the task gives (p = W / G * 100,
// W = G * p / 100, G = W * 100 / p); a given one as the task gives it.
Quantity QuantityOf(const Problem& problem, ProblemKind which);
inline Quantity AskedQuantity(const Problem& problem) { return QuantityOf(problem, problem.Kind); }

// A quantity of the task as the question writes it and as a pupil types it,
// plus `extraWholes`: "12 1/2 %", "37 1/2 kg".
std::string QuantityText(const Problem& problem, ProblemKind which, int32_t extraWholes = 0);

inline std::string RightAnswer(const Problem& problem) {
    return QuantityText(problem, problem.Kind);
}

// Off by one whole, with the right unit: judged, and judged wrong.
inline std::string WrongAnswer(const Problem& problem) {
    return QuantityText(problem, problem.Kind, 1);
}

// Every spelling of the quantity that the reader takes for its value: whole,
// mixed (also not in lowest terms), improper fraction where it fits in 16
// bits, decimal with comma or point where it ends; with and without blanks
// around the fraction bar. A whole part of 0 cannot be typed before a
// separator or a blank.
std::vector<std::string> NumberSpellings(Quantity quantity);

// The spellings of the unit the task asks for that the judge accepts: "%", or
// the unit in any of its forms ("E" or "€", "m2", "m^2" or "m²", ...).
std::vector<std::string> UnitSpellings(const Problem& problem);

// Drawn by a seeded generator from the forms above, with or without blanks
// around: the asked quantity, or one whole or one smallest step too large.
std::string RightAnswer(const Problem& problem, std::mt19937& choices);
std::string WrongAnswer(const Problem& problem, std::mt19937& choices);

// Nothing at all, or blanks only.
std::string EmptyAnswer(std::mt19937& choices);

// Pieces of answers, real and broken, strung together; non-ASCII included.
// `rawBytes` adds tabs and bytes that are not UTF-8, which only the drill
// itself can be handed: a window gets characters.
std::string GarbageAnswer(std::mt19937& choices, bool rawBytes = false);

}  // namespace drill::test
