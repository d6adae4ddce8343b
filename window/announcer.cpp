/*
 * Answers what a screen reader should hear about each element and each check, in plain strings. A
 * constant table gives every drill::Element its role, fixed name, caption and the element whose
 * text completes its name, and the per-element functions look up their row there. Fixed names and
 * captions are stored as keys and translated at each call. CheckAnnouncement builds on the same
 * naming, so a correction is announced with the caption its label is read with, and leaves it to
 * JoinSentences to drop the parts that are empty.
 */
#include "window/announcer.h"

#include <array>
#include <cstddef>

#include "drill/answer.h"
#include "language/translated.h"
#include "window/layout.h"

namespace window {

using drill::Element;
using drill::Marked;

namespace {

struct SpokenElement {
    SpokenRole Role = SpokenRole::Label;
    // The whole name of a control whose caption or text does not say what it is.
    std::string_view FixedName{};
    // Read before the text of a label that shows a bare number or result.
    std::string_view Caption{};
    // Whose text completes the fixed name.
    std::optional<Element> NamedWith{};
};

// Key serves the compile-time check alone; lookups go by position.
struct SpokenRow {
    Element Key;
    SpokenElement Spoken;
};

// One row for each element, in the order of drill::Element; the check below
// makes a missing or misplaced row a compile error.
constexpr std::array<SpokenRow, ElementCount> SpokenElements = {{
    {Element::TalmF, {SpokenRole::Window}},
    {Element::GrafikP, {SpokenRole::Group}},
    {Element::jpg, {SpokenRole::Image}},
    {Element::Ende2B, {SpokenRole::Control}},
    {Element::ArbeitsP, {SpokenRole::Group}},
    {Element::titelL, {SpokenRole::Label}},
    {Element::PlusL, {SpokenRole::Label, {}, SuccessesCaption}},
    {Element::ErfolgeL, {SpokenRole::Hidden}},
    {Element::AnzahlL, {SpokenRole::Label, {}, AttemptsCaption}},
    {Element::VersucheL, {SpokenRole::Hidden}},
    {Element::Titel2L, {SpokenRole::Label}},
    {Element::ZusatzTitelL, {SpokenRole::Label}},
    {Element::AufgabenP, {SpokenRole::Group}},
    {Element::AufgabeL, {SpokenRole::Label}},
    {Element::EingabeL, {SpokenRole::Label}},
    {Element::TypL, {SpokenRole::Label}},
    {Element::KorrekturL, {SpokenRole::Label, {}, Marked("Window", "Richtig")}},
    {Element::HintL, {SpokenRole::Label}},
    {Element::FormelL, {SpokenRole::Label}},
    {Element::LoesungE, {SpokenRole::Control, Marked("Window", "Antwort"), {}, Element::AufgabeL}},
    {Element::DokuM, {SpokenRole::Control, Marked("Window", "Hilfetext")}},
    {Element::WidmungM, {SpokenRole::Control, Marked("Window", "Widmung")}},
    {Element::SchlussP, {SpokenRole::Group}},
    {Element::SchlussxL, {SpokenRole::Label}},
    {Element::newB, {SpokenRole::Control}},
    {Element::CheckB, {SpokenRole::Control}},
    {Element::EndeB, {SpokenRole::Control}},
    {Element::HilfeB, {SpokenRole::Control}},
}};

// Rows missing at the end are caught too: they are filled with zeros, so their Key is 0 and
// differs from their index.
constexpr bool EveryElementInItsRow() {
    for (std::size_t index = 0; index < SpokenElements.size(); ++index) {
        if (static_cast<std::size_t>(SpokenElements[index].Key) != index) return false;
    }
    return true;
}
static_assert(EveryElementInItsRow(), "SpokenElements needs one row per element, in order");

// A value outside the table, a negative one included since it turns into a huge index, gets a
// hidden element without names. That fallback is static because a reference to it is returned.
const SpokenElement& Spoken(Element element) {
    static constexpr SpokenElement unknown{SpokenRole::Hidden};
    const auto index = static_cast<std::size_t>(element);
    return index < SpokenElements.size() ? SpokenElements[index].Spoken : unknown;
}

bool EndsWithMark(std::string_view sentence) {
    return !sentence.empty() &&
           std::string_view(".!?:;").find(sentence.back()) != std::string_view::npos;
}

}  // namespace

SpokenRole RoleOf(Element element) { return Spoken(element).Role; }

// A fixed name wins and shownText is then ignored. Otherwise, before translation, a correction of
// "12" becomes "Richtig: 12".
std::string SpokenName(Element element, std::string_view shownText) {
    const SpokenElement& spoken = Spoken(element);
    if (!spoken.FixedName.empty()) return language::Translated().Say("Window", spoken.FixedName);
    std::string text = drill::OneLine(shownText);
    // An empty text stays empty instead of leaving a bare caption, which lets JoinSentences skip
    // it.
    if (spoken.Caption.empty() || text.empty()) return text;
    return language::Translated().Say("Window", spoken.Caption) + ": " + text;
}

std::optional<Element> NamedWith(Element element) { return Spoken(element).NamedWith; }

// Expects a row with a fixed name, as the answer box has: with "3 + 4" it becomes "Antwort: 3 + 4"
// before translation, and with an empty text just "Antwort".
std::string CompletedName(Element element, std::string_view withText) {
    const std::string name = language::Translated().Say("Window", Spoken(element).FixedName);
    const std::string with = drill::OneLine(withText);
    return with.empty() ? name : name + ": " + with;
}

std::string PhotoName(int uncoveredTiles, int tileCount) {
    return drill::Fill(language::Translated().Say("Window", "Foto: %1 von %2 Feldern aufgedeckt"),
                       {std::to_string(uncoveredTiles), std::to_string(tileCount)});
}

// For example "Falsch!", "" and "Richtig: 12" become "Falsch! Richtig: 12." with no double space
// where the empty one stood.
std::string JoinSentences(std::initializer_list<std::string_view> sentences) {
    std::string joined;
    for (const std::string_view sentence : sentences) {
        std::string line = drill::OneLine(sentence);
        if (line.empty()) continue;
        if (!EndsWithMark(line)) line += '.';
        if (!joined.empty()) joined += ' ';
        joined += line;
    }
    return joined;
}

std::string CheckAnnouncement(const drill::CheckOutcome& outcome) {
    const std::string correction = SpokenName(Element::KorrekturL, outcome.Correction);
    // A level is spoken on any change, up or down; an unchanged one stays empty and drops out.
    const std::string level = outcome.LevelAfter != outcome.LevelBefore
                                  ? drill::LevelTitle(outcome.LevelAfter, language::Translated())
                                  : std::string();
    const std::string end = outcome.GameEnded
                                ? DesignedText(Element::SchlussxL, language::Translated())
                                : std::string();
    // The order here is the order of speech. The views point into outcome and the locals above,
    // which live until the joined copy is made.
    return JoinSentences(
        {outcome.Hint, correction, outcome.AskedQuantity, outcome.Formula, level, end});
}

}  // namespace window
