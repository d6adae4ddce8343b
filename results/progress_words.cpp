#include "results/progress_words.h"

#include <cmath>
#include <optional>

namespace results {
namespace {

// Whole per cent: a pupil needs no decimals.
std::string WholePercent(double percent) {
    return std::to_string(static_cast<long long>(std::lround(percent))) + " %";
}

std::string Times(int64_t count) { return count == 1 ? "einmal" : std::to_string(count) + "-mal"; }

std::optional<drill::ProblemKind> HardestKind(const PupilFigures& pupil) {
    std::optional<drill::ProblemKind> hardest;
    double lowest = 101.0;
    for (const drill::ProblemKind kind : AllKinds)
        if (const std::optional<double> rate = pupil.FirstTimeRate(kind); rate && *rate < lowest) {
            lowest = *rate;
            hardest = kind;
        }
    return hardest;
}

constexpr std::size_t MistakesTold = 3;

}  // namespace

std::vector<std::string> ProgressInWords(const PupilFigures& pupil) {
    if (pupil.Games == 0) return {"Hier steht noch nichts: Du hast noch kein Spiel gespielt."};
    std::vector<std::string> words{
        "Du hast " +
        (pupil.Games == 1 ? std::string("ein Spiel") : std::to_string(pupil.Games) + " Spiele") +
        " gespielt und " + std::to_string(pupil.Tasks) +
        " Aufgaben bekommen. Deine höchste Stufe war " + std::to_string(pupil.HighestLevel) + "."};
    if (const std::optional<double> rate = pupil.FirstTimeRate())
        words.push_back("Beim ersten Versuch richtig: " + WholePercent(*rate) +
                        " deiner Aufgaben.");
    std::string byKind;
    for (const drill::ProblemKind kind : AllKinds)
        if (const std::optional<double> rate = pupil.FirstTimeRate(kind))
            byKind += (byKind.empty() ? "" : ", ") + std::string(drill::QuantityName(kind)) + " " +
                      WholePercent(*rate);
    if (!byKind.empty())
        words.push_back("Beim ersten Versuch richtig je Aufgabenart: " + byKind + ".");
    if (const std::optional<drill::ProblemKind> hardest = HardestKind(pupil))
        words.push_back("Am meisten üben solltest du: " +
                        std::string(drill::QuantityName(*hardest)) + " ausrechnen.");
    const std::vector<Mistake> made = pupil.MistakesByFrequency();
    if (made.empty()) {
        words.push_back("Du hast keinen Fehler gemacht. Super!");
        return words;
    }
    words.push_back("Diese Fehler kommen bei dir am häufigsten vor:");
    for (std::size_t i = 0; i < made.size() && i < MistakesTold; ++i)
        words.push_back(Times(CountOf(pupil.Mistakes, made[i])) + ": " +
                        std::string(MistakeExplanation(made[i])) +
                        " Tipp: " + std::string(MistakeAdvice(made[i])));
    return words;
}

}  // namespace results
