#include "results/mistake.h"

namespace results {
namespace {

struct MistakeTexts {
    std::string_view Name;
    std::string_view Explanation;
    std::string_view Advice;
};

constexpr std::array<MistakeTexts, MistakeCount> Texts{{
    {"Faktor 100", "Das Komma ist verrutscht: Dein Ergebnis war 100-mal zu groß oder zu klein.",
     "Denk daran: 1 % ist ein Hundertstel. Prüfe am Schluss, ob das Ergebnis ungefähr passt."},
    {"gegebenen Wert übernommen",
     "Du hast eine Zahl aus der Aufgabe abgeschrieben, statt zu rechnen.",
     "Schreib zuerst auf, was gegeben und was gesucht ist."},
    {"falsche Formel",
     "Du hast mit der falschen Formel gerechnet, zum Beispiel geteilt statt malgenommen.",
     "Merk dir: W = p · G / 100. Stell die Formel nach dem um, was gesucht ist."},
    {"gerundet", "Du hast gerundet, obwohl das genaue Ergebnis gefragt war.",
     "Schreib Reste als Bruch, zum Beispiel 33 1/3, statt zu runden."},
    {"anderer Fehler", "Du hast dich verrechnet.",
     "Rechne langsam und prüfe jeden Schritt noch einmal."},
    {"Eingabe nicht lesbar",
     "Deine Antwort konnte nicht gelesen werden, zum Beispiel ohne Zahl oder mit falscher Einheit.",
     "Schreib die Zahl und dahinter die Einheit oder das %-Zeichen."},
}};

const MistakeTexts& TextsOf(Mistake mistake) { return Texts[static_cast<std::size_t>(mistake)]; }

}  // namespace

std::optional<Mistake> MistakeNamed(std::string_view recordWord) {
    // The unreadable answer has no word in the record: it is told by its input
    // error, so a stored "Eingabe nicht lesbar" is as foreign as any other.
    for (const Mistake mistake : AllMistakes)
        if (mistake != Mistake::Unreadable && TextsOf(mistake).Name == recordWord) return mistake;
    return std::nullopt;
}

std::string_view MistakeName(Mistake mistake) { return TextsOf(mistake).Name; }
std::string_view MistakeExplanation(Mistake mistake) { return TextsOf(mistake).Explanation; }
std::string_view MistakeAdvice(Mistake mistake) { return TextsOf(mistake).Advice; }

}  // namespace results
