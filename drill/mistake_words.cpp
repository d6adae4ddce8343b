#include "drill/mistake_words.h"

#include <array>

namespace drill {
namespace {

struct MistakeTexts {
    Mistake Kind;
    std::string_view Explanation;
    std::string_view Advice;
};

constexpr std::array<MistakeTexts, WrongAnswerKinds.size()> Texts{{
    {Mistake::FactorHundred,
     "Das Komma ist verrutscht: Dein Ergebnis war 100-mal zu groß oder zu klein.",
     "Denk daran: 1 % ist ein Hundertstel. Prüfe am Schluss, ob das Ergebnis ungefähr passt."},
    {Mistake::GivenValue, "Du hast eine Zahl aus der Aufgabe abgeschrieben, statt zu rechnen.",
     "Schreib zuerst auf, was gegeben und was gesucht ist."},
    {Mistake::WrongFormula,
     "Du hast mit der falschen Formel gerechnet, zum Beispiel geteilt statt malgenommen.",
     "Merk dir: W = p · G / 100. Stell die Formel nach dem um, was gesucht ist."},
    {Mistake::Rounded, "Du hast gerundet, obwohl das genaue Ergebnis gefragt war.",
     "Schreib Reste als Bruch, zum Beispiel 33 1/3, statt zu runden."},
    {Mistake::Other, "Du hast dich verrechnet.",
     "Rechne langsam und prüfe jeden Schritt noch einmal."},
    {Mistake::Unreadable,
     "Deine Antwort konnte nicht gelesen werden, zum Beispiel ohne Zahl oder mit falscher Einheit.",
     "Schreib die Zahl und dahinter die Einheit oder das %-Zeichen."},
}};

// A right answer needs no words.
const MistakeTexts* TextsOf(Mistake mistake) {
    for (const MistakeTexts& texts : Texts)
        if (texts.Kind == mistake) return &texts;
    return nullptr;
}

}  // namespace

std::string_view MistakeExplanation(Mistake mistake) {
    const MistakeTexts* texts = TextsOf(mistake);
    return texts ? texts->Explanation : std::string_view();
}

std::string_view MistakeAdvice(Mistake mistake) {
    const MistakeTexts* texts = TextsOf(mistake);
    return texts ? texts->Advice : std::string_view();
}

}  // namespace drill
