#include "results/mistake.h"

#include "drill/diagnosis.h"

namespace results {
namespace {

struct MistakeTexts {
    std::string_view Explanation;
    std::string_view Advice;
};

constexpr std::array<MistakeTexts, MistakeCount> Texts{{
    {"Das Komma ist verrutscht: Dein Ergebnis war 100-mal zu groß oder zu klein.",
     "Denk daran: 1 % ist ein Hundertstel. Prüfe am Schluss, ob das Ergebnis ungefähr passt."},
    {"Du hast eine Zahl aus der Aufgabe abgeschrieben, statt zu rechnen.",
     "Schreib zuerst auf, was gegeben und was gesucht ist."},
    {"Du hast mit der falschen Formel gerechnet, zum Beispiel geteilt statt malgenommen.",
     "Merk dir: W = p · G / 100. Stell die Formel nach dem um, was gesucht ist."},
    {"Du hast gerundet, obwohl das genaue Ergebnis gefragt war.",
     "Schreib Reste als Bruch, zum Beispiel 33 1/3, statt zu runden."},
    {"Du hast dich verrechnet.", "Rechne langsam und prüfe jeden Schritt noch einmal."},
    {"Deine Antwort konnte nicht gelesen werden, zum Beispiel ohne Zahl oder mit falscher Einheit.",
     "Schreib die Zahl und dahinter die Einheit oder das %-Zeichen."},
}};

const MistakeTexts& TextsOf(Mistake mistake) { return Texts[static_cast<std::size_t>(mistake)]; }

// The drill's diagnosis names the kinds of a judged answer; an unreadable
// one is not judged, and only the overview names it.
constexpr std::string_view UnreadableName = "Eingabe nicht lesbar";

std::optional<drill::Mistake> DiagnosisOf(Mistake mistake) {
    switch (mistake) {
        case Mistake::FactorHundred: return drill::Mistake::FactorHundred;
        case Mistake::GivenValueCopied: return drill::Mistake::GivenValue;
        case Mistake::WrongFormula: return drill::Mistake::WrongFormula;
        case Mistake::Rounded: return drill::Mistake::Rounded;
        case Mistake::Other: return drill::Mistake::Other;
        case Mistake::Unreadable: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Mistake> MistakeNamed(std::string_view recordWord) {
    // The unreadable answer has no word in the record: it is told by its input
    // error, so a stored "Eingabe nicht lesbar" is as foreign as any other.
    for (const Mistake mistake : AllMistakes)
        if (DiagnosisOf(mistake) && MistakeName(mistake) == recordWord) return mistake;
    return std::nullopt;
}

std::string_view MistakeName(Mistake mistake) {
    const std::optional<drill::Mistake> diagnosis = DiagnosisOf(mistake);
    return diagnosis ? drill::MistakeName(*diagnosis) : UnreadableName;
}
std::string_view MistakeExplanation(Mistake mistake) { return TextsOf(mistake).Explanation; }
std::string_view MistakeAdvice(Mistake mistake) { return TextsOf(mistake).Advice; }

}  // namespace results
