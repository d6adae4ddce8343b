#pragma once

#include <random>

#include <QString>

#include "drill/problem.h"

// Answers as pupils type or paste them into the answer box, each drawn by a
// seeded generator from the forms a pupil may use.
namespace window::test {

inline constexpr int PasteLength = 100'000;

// The asked quantity as a mixed number, an improper fraction, a fraction not
// in lowest terms or a decimal with comma or point, and its unit in any
// spelling the drill accepts ("E" or "€", "m2", "m^2" or "m²", ...), with or
// without blanks around.
QString RightAnswer(const drill::Problem& problem, std::mt19937& choices);

// The same forms for a value one whole or one smallest step too large.
QString WrongAnswer(const drill::Problem& problem, std::mt19937& choices);

// Nothing at all, or blanks only.
QString EmptyAnswer(std::mt19937& choices);

// Pieces of answers, real and broken, strung together; non-ASCII included.
QString GarbageAnswer(std::mt19937& choices);

// PasteLength characters: digits, garbage, or a right answer trailed by
// blanks.
QString PastedText(const drill::Problem& problem, std::mt19937& choices);

}  // namespace window::test
