#include "drill/problem.h"

#include <algorithm>

#include "drill/numbers.h"

namespace drill {
namespace {

constexpr int32_t LastIndex = static_cast<int32_t>(PercentTable.size()) - 1;

// The units by the size of G: small bases can carry any unit, large ones only
// units in which such amounts are plausible.
constexpr std::array<const char*, 9> SmallUnits{" g",  " kg", " t",  " km", " m",
                                                " m²", " m³", " hl", " €"};
constexpr std::array<const char*, 6> MediumUnits{" t", " km", " m", " m²", " hl", " €"};
constexpr std::array<const char*, 3> LargeUnits{" t", " €", " SFr"};

// A draw that stays in 0..n-1 even if a source breaks its promise, so that no
// index below can leave its table.
int32_t Draw(RandomSource& random, int32_t n) { return std::clamp(random.Random(n), 0, n - 1); }

// quarters / 4, rounded to the nearest integer, ties to the even neighbour.
int32_t RoundQuarters(int32_t quarters) {
    const int32_t whole = quarters / 4;
    const int32_t rest = quarters % 4;
    const bool up = rest > 2 || (rest == 2 && whole % 2 != 0);
    return up ? whole + 1 : whole;
}

// Draws the table index: uniform over the level's range, or (two draws in
// three) pulled towards its upper end.
int32_t DrawIndex(int level, RandomSource& random) {
    const int32_t a = RatesPerLevel * level;
    const int32_t kind = Draw(random, 3);
    const int32_t r = Draw(random, a);
    int32_t candidate = r;
    if (kind == 1) {
        candidate = RoundQuarters(3 * r + a);  // 0.75 r + 0.25 a
    } else if (kind == 2) {
        candidate = RoundQuarters(2 * r + 2 * a);  // 0.5 r + 0.5 a
    }
    // The upper pull can reach a itself, which at the top level is one past
    // the table: that draw takes the last entry.
    return std::min({a, candidate, LastIndex});
}

std::span<const char* const> UnitsFor(int32_t base) {
    if (base <= 2000) {
        return SmallUnits;
    }
    if (base <= 10000) {
        return MediumUnits;
    }
    return LargeUnits;
}

// The wordings of each kind's question, by their number in the draw.
std::string RateQuestion(const Problem& problem, const Language& language) {
    const std::string w = FormatMixed(problem.W600, 600) + problem.UnitText;
    const std::string g = FormatMixed(problem.G, 1) + problem.UnitText;
    switch (problem.QuestionWording) {
        case 0: return Fill(language.Say("Question", "Wie viel Prozent sind %1 von  %2 ?"), {w, g});
        case 1: return Fill(language.Say("Question", "Wie viel Prozent von %1 sind  %2 ?"), {g, w});
        default: return Fill(language.Say("Question", "%1 von %2 sind ... % :"), {w, g});
    }
}

std::string ValueQuestion(const Problem& problem, const Language& language) {
    const std::string p = FormatMixed(problem.P6, 6);
    const std::string g = FormatMixed(problem.G, 1) + problem.UnitText;
    if (problem.QuestionWording == 0)
        return Fill(language.Say("Question", "Wie viel sind %1 % von  %2 ?"), {p, g});
    return Fill(language.Say("Question", "%1 % von  %2 sind ... :"), {p, g});
}

// %1 is the unit with its leading blank, %2 the value with its unit, %3 the rate.
std::string BaseQuestion(const Problem& problem, const Language& language) {
    const std::string p = FormatMixed(problem.P6, 6);
    const std::string w = FormatMixed(problem.W600, 600) + problem.UnitText;
    const std::string& u = problem.UnitText;
    switch (problem.QuestionWording) {
        case 0: return Fill(language.Say("Question", "Von wie viel%1 sind  %2  %3 % ?"), {u, w, p});
        case 1: return Fill(language.Say("Question", "Von wie viel%1 sind  %3 %  %2 ?"), {u, w, p});
        default: return Fill(language.Say("Question", "%2 sind  %3 % von ... :"), {u, w, p});
    }
}

using QuestionBuilder = std::string (*)(const Problem&, const Language&);

// Draws one of the builder's wordings and asks its question in German.
void AskInADrawnWording(Problem& problem, RandomSource& random, int32_t wordings,
                        QuestionBuilder question) {
    problem.QuestionWording = Draw(random, wordings);
    problem.QuestionText = question(problem, German());
}

}  // namespace

Quantity RateOf(const Problem& problem) { return {problem.P6, 6}; }
Quantity ValueOf(const Problem& problem) { return {problem.W600, 600}; }
Quantity BaseOf(const Problem& problem) { return {problem.G, 1}; }

Quantity AskedQuantity(const Problem& problem) {
    switch (problem.Kind) {
        case ProblemKind::Prozentsatz: return RateOf(problem);
        case ProblemKind::Prozentwert: return ValueOf(problem);
        case ProblemKind::Grundwert: break;
    }
    return BaseOf(problem);
}

std::array<Quantity, 2> GivenQuantities(const Problem& problem) {
    switch (problem.Kind) {
        case ProblemKind::Prozentsatz: return {ValueOf(problem), BaseOf(problem)};
        case ProblemKind::Prozentwert: return {BaseOf(problem), RateOf(problem)};
        case ProblemKind::Grundwert: break;
    }
    return {ValueOf(problem), RateOf(problem)};
}

void GenerateNumbers(Problem& problem, int level, RandomSource& random) {
    level = std::clamp(level, LowestLevel, TopTaskLevel);
    problem.P6 = PercentTable[static_cast<size_t>(DrawIndex(level, random))];
    problem.G = 300 * (Draw(random, 60) + 1);
    problem.W600 = problem.P6 * problem.G;
    // Cancel what G shares with the whole part of W (at most 50), so the given
    // numbers get smaller; the rate stays and W600 == P6 * G still holds.
    const int32_t common = Gcd(Gcd(problem.W600 / 600, problem.G), 50);
    problem.G /= common;
    problem.W600 /= common;
}

void PickUnit(Problem& problem, RandomSource& random) {
    const auto units = UnitsFor(problem.G);
    problem.UnitText = units[static_cast<size_t>(Draw(random, static_cast<int32_t>(units.size())))];
}

void AskRate(Problem& problem, RandomSource& random) {
    PickUnit(problem, random);
    AskInADrawnWording(problem, random, Wordings(ProblemKind::Prozentsatz), RateQuestion);
    problem.ExpectedUnit = "%";
}

void AskValue(Problem& problem, RandomSource& random) {
    PickUnit(problem, random);
    AskInADrawnWording(problem, random, Wordings(ProblemKind::Prozentwert), ValueQuestion);
    problem.ExpectedUnit = problem.UnitText;
}

void AskBase(Problem& problem, RandomSource& random) {
    PickUnit(problem, random);
    AskInADrawnWording(problem, random, Wordings(ProblemKind::Grundwert), BaseQuestion);
    problem.ExpectedUnit = problem.UnitText;
}

void AskQuestion(Problem& problem, RandomSource& random) {
    switch (problem.Kind) {
        case ProblemKind::Prozentsatz: AskRate(problem, random); break;
        case ProblemKind::Prozentwert: AskValue(problem, random); break;
        case ProblemKind::Grundwert: AskBase(problem, random); break;
    }
}

std::string Question(const Problem& problem, const Language& language) {
    switch (problem.Kind) {
        case ProblemKind::Prozentsatz: return RateQuestion(problem, language);
        case ProblemKind::Prozentwert: return ValueQuestion(problem, language);
        case ProblemKind::Grundwert: break;
    }
    return BaseQuestion(problem, language);
}

int32_t Wordings(ProblemKind kind) { return kind == ProblemKind::Prozentwert ? 2 : 3; }

Problem DrawProblem(int level, std::span<const ProblemKind> kinds, RandomSource& random) {
    if (kinds.empty()) {
        kinds = AllKinds;
    }
    Problem problem;
    problem.Kind = kinds[static_cast<size_t>(Draw(random, static_cast<int32_t>(kinds.size())))];
    GenerateNumbers(problem, level, random);
    AskQuestion(problem, random);
    return problem;
}

}  // namespace drill
