/*
 * Looks up the explanation and the advice for a kind of mistake in one fixed table and says them
 * in the reader's language. The table holds the German; translation happens when
 * MistakeExplanation or MistakeAdvice passes a row's text to Say. Both find their row through
 * TextsOf.
 */
#include "drill/mistake_words.h"

#include <array>

namespace drill {
namespace {

struct MistakeTexts {
    Mistake Kind;
    const char* Explanation;
    const char* Advice;
};

// The size comes from WrongAnswerKinds: a row too many does not compile, but a row too few does,
// leaving an empty row whose texts are null pointers. A kind added there therefore needs its row
// here.
constexpr std::array<MistakeTexts, WrongAnswerKinds.size()> Texts{{
    {Mistake::FactorHundred,
     Marked("MistakeTip",
            "Das Komma ist verrutscht: Dein Ergebnis war 100-mal zu groß oder zu klein."),
     Marked(
         "MistakeTip",
         "Denk daran: 1 % ist ein Hundertstel. Prüfe am Schluss, ob das Ergebnis ungefähr passt.")},
    {Mistake::GivenValue,
     Marked("MistakeTip", "Du hast eine Zahl aus der Aufgabe abgeschrieben, statt zu rechnen."),
     Marked("MistakeTip", "Schreib zuerst auf, was gegeben und was gesucht ist.")},
    {Mistake::WrongFormula,
     Marked("MistakeTip",
            "Du hast mit der falschen Formel gerechnet, zum Beispiel geteilt statt malgenommen."),
     Marked("MistakeTip",
            "Merk dir: W = p · G / 100. Stell die Formel nach dem um, was gesucht ist.")},
    {Mistake::Rounded,
     Marked("MistakeTip", "Du hast gerundet, obwohl das genaue Ergebnis gefragt war."),
     Marked("MistakeTip", "Schreib Reste als Bruch, zum Beispiel 33 1/3, statt zu runden.")},
    {Mistake::Other, Marked("MistakeTip", "Du hast dich verrechnet."),
     Marked("MistakeTip", "Rechne langsam und prüfe jeden Schritt noch einmal.")},
    {Mistake::Unreadable,
     Marked("MistakeTip",
            "Deine Antwort konnte nicht gelesen werden, zum Beispiel ohne Zahl oder mit falscher "
            "Einheit."),
     Marked("MistakeTip", "Schreib die Zahl und dahinter die Einheit oder das %-Zeichen.")},
}};

// A right answer needs no words.
const MistakeTexts* TextsOf(Mistake mistake) {
    for (const MistakeTexts& texts : Texts)
        if (texts.Kind == mistake) return &texts;
    // Null tells both callers that no row matches; they then return an empty string without asking
    // the language.
    return nullptr;
}

}  // namespace

std::string MistakeExplanation(Mistake mistake, const Language& language) {
    const MistakeTexts* texts = TextsOf(mistake);
    return texts ? language.Say("MistakeTip", texts->Explanation) : std::string();
}

std::string MistakeAdvice(Mistake mistake, const Language& language) {
    const MistakeTexts* texts = TextsOf(mistake);
    return texts ? language.Say("MistakeTip", texts->Advice) : std::string();
}

}  // namespace drill
