#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "drill/language.h"
#include "drill/random.h"

namespace drill {

enum class ProblemKind { Prozentsatz = 0, Prozentwert = 1, Grundwert = 2 };

// Every kind, in the order of the game's draw.
inline constexpr std::array<ProblemKind, 3> AllKinds{
    ProblemKind::Prozentsatz, ProblemKind::Prozentwert, ProblemKind::Grundwert};

// One task. Rates are held in sixths of a percent and percentage values in
// 600ths, so that W600 == P6 * G holds exactly in integers.
struct Problem {
    ProblemKind Kind = ProblemKind::Prozentsatz;
    int32_t P6 = 0;
    int32_t G = 0;
    int32_t W600 = 0;
    std::string UnitText;      // as drawn, with one leading blank: " kg"
    std::string ExpectedUnit;  // what the answer must carry
    // The question in German, in the wording drawn: the number QuestionWording.
    std::string QuestionText;
    int32_t QuestionWording = 0;
};

// A quantity of a task, exactly: Numerator / Denominator, a rate in per cent,
// the values in the task's unit.
struct Quantity {
    int32_t Numerator = 0;
    uint16_t Denominator = 1;
};

Quantity RateOf(const Problem& problem);
Quantity ValueOf(const Problem& problem);
Quantity BaseOf(const Problem& problem);
// The quantity the task asks for, and the two it gives.
Quantity AskedQuantity(const Problem& problem);
std::array<Quantity, 2> GivenQuantities(const Problem& problem);

// Rates in sixths of a percent; level L owns entries 6(L-1) .. 6L-1.
inline constexpr std::array<uint16_t, 48> PercentTable{
    6,   6,   60,   60,   300,  300,   // level 1
    120, 150, 240,  450,  900,  1200,  // level 2
    30,  180, 540,  660,  1800, 2400,  // level 3
    90,  360, 420,  480,  720,  750,   // level 4
    12,  840, 1500, 4800, 5400, 6000,  // level 5
    18,  66,  200,  400,  570,  630,   // level 6
    75,  225, 375,  525,  675,  1260,  // level 7
    100, 132, 500,  594,  606,  1050,  // level 8
};

// The levels. Each level up to the top task level adds RatesPerLevel rates of
// the table to those below; reaching TopLevel, one above the table, ends the
// game.
inline constexpr int RatesPerLevel = 6;
static_assert(PercentTable.size() % RatesPerLevel == 0);
inline constexpr int LowestLevel = 1;
inline constexpr int TopTaskLevel = static_cast<int>(PercentTable.size()) / RatesPerLevel;
inline constexpr int TopLevel = TopTaskLevel + 1;

// Draws P6 and G for the level and sets W600. Any level is taken: below the
// lowest it plays as the lowest, above the table's top as its top.
void GenerateNumbers(Problem& problem, int level, RandomSource& random);
// Draws UnitText from the list that the size of G selects.
void PickUnit(Problem& problem, RandomSource& random);

// The question builders, one per kind: each picks the unit, then draws the
// wording, and sets QuestionText and ExpectedUnit.
void AskRate(Problem& problem, RandomSource& random);
void AskValue(Problem& problem, RandomSource& random);
void AskBase(Problem& problem, RandomSource& random);
// The question builder of the problem's Kind.
void AskQuestion(Problem& problem, RandomSource& random);
// How many wordings a question of this kind is drawn from, numbered from 0.
int32_t Wordings(ProblemKind kind);
// The problem's question in its wording, in `language`.
std::string Question(const Problem& problem, const Language& language);

// A new task at the level: its kind drawn from `kinds`, then its numbers and
// its question. With all kinds, in the order of AllKinds, that is the game's
// own draw; with none, too.
Problem DrawProblem(int level, std::span<const ProblemKind> kinds, RandomSource& random);

}  // namespace drill
