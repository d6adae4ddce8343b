#include "results/progress_words.h"

#include <cmath>
#include <optional>

namespace results {
namespace {

// The parts of a sentence that change with who reads about whom.
struct Voice {
    std::string Subject;        // "Du", "ben"
    std::string Has;            // "hast", "hat"
    std::string Should;         // "solltest du", "sollte ben"
    std::string AtWhom;         // "bei dir", "bei ben"
    std::string Their;          // "deiner" Aufgaben, "der" Aufgaben
    std::string TheirHighest;   // "Deine", "Die"
    std::string Praise;         // after no mistake at all
    std::string AdviceOpening;  // before what helps
};

Voice VoiceFor(const PupilFigures& pupil, Reader reader) {
    if (reader == Reader::Pupil)
        return {"Du", "hast", "solltest du", "bei dir", "deiner", "Deine", " Super!", " Tipp: "};
    const std::string& name = pupil.Login;
    return {name,  "hat", "sollte " + name,          "bei " + name, "der",
            "Die", "",    " Tipp für " + name + ": "};
}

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

std::vector<std::string> ProgressInWords(const PupilFigures& pupil, Reader reader) {
    const Voice voice = VoiceFor(pupil, reader);
    if (pupil.Games == 0)
        return {"Hier steht noch nichts: " + voice.Subject + " " + voice.Has +
                " noch kein Spiel gespielt."};
    std::vector<std::string> words{
        voice.Subject + " " + voice.Has + " " +
        (pupil.Games == 1 ? std::string("ein Spiel") : std::to_string(pupil.Games) + " Spiele") +
        " gespielt und " + std::to_string(pupil.Tasks) + " Aufgaben bekommen. " +
        voice.TheirHighest + " höchste Stufe war " + std::to_string(pupil.HighestLevel) + "."};
    if (const std::optional<double> rate = pupil.FirstTimeRate())
        words.push_back("Beim ersten Versuch richtig: " + WholePercent(*rate) + " " + voice.Their +
                        " Aufgaben.");
    std::string byKind;
    for (const drill::ProblemKind kind : AllKinds)
        if (const std::optional<double> rate = pupil.FirstTimeRate(kind))
            byKind += (byKind.empty() ? "" : ", ") + std::string(drill::QuantityName(kind)) + " " +
                      WholePercent(*rate);
    if (!byKind.empty())
        words.push_back("Beim ersten Versuch richtig je Aufgabenart: " + byKind + ".");
    if (const std::optional<drill::ProblemKind> hardest = HardestKind(pupil))
        words.push_back("Am meisten üben " + voice.Should + ": " +
                        std::string(drill::QuantityName(*hardest)) + " ausrechnen.");
    const std::vector<Mistake> made = pupil.MistakesByFrequency();
    if (made.empty()) {
        words.push_back(voice.Subject + " " + voice.Has + " keinen Fehler gemacht." + voice.Praise);
        return words;
    }
    words.push_back("Diese Fehler kommen " + voice.AtWhom + " am häufigsten vor:");
    for (std::size_t i = 0; i < made.size() && i < MistakesTold; ++i) {
        // The teacher reads what the mistake is called; the explanation and
        // the advice speak to the pupil, so the teacher gets the advice to
        // pass on.
        const std::string what = reader == Reader::Pupil
                                     ? MistakeExplanation(made[i], drill::German())
                                     : std::string(drill::MistakeName(made[i])) + ".";
        words.push_back(Times(CountOf(pupil.Mistakes, made[i])) + ": " + what +
                        voice.AdviceOpening + MistakeAdvice(made[i], drill::German()));
    }
    return words;
}

}  // namespace results
