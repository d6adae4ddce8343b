#include "window/announcer.h"

#include <array>
#include <cstddef>

#include "window/layout.h"

namespace window {

using drill::Element;

namespace {

struct SpokenElement {
    SpokenRole Role = SpokenRole::Label;
    // The whole name of a control whose caption or text does not say what it is.
    std::string_view FixedName{};
    // Read before the text of a label that shows a bare number or result.
    std::string_view Caption{};
};

// Indexed by drill::Element.
constexpr std::array<SpokenElement, ElementCount> SpokenElements = {{
    {SpokenRole::Window},                 // TalmF
    {SpokenRole::Group},                  // GrafikP
    {SpokenRole::Image},                  // jpg
    {SpokenRole::Control},                // Ende2B
    {SpokenRole::Group},                  // ArbeitsP
    {SpokenRole::Label},                  // titelL
    {SpokenRole::Label, {}, "Erfolge"},   // PlusL
    {SpokenRole::Hidden},                 // ErfolgeL
    {SpokenRole::Label, {}, "Versuche"},  // AnzahlL
    {SpokenRole::Hidden},                 // VersucheL
    {SpokenRole::Label},                  // Titel2L
    {SpokenRole::Label},                  // ZusatzTitelL
    {SpokenRole::Group},                  // AufgabenP
    {SpokenRole::Label},                  // AufgabeL
    {SpokenRole::Label},                  // EingabeL
    {SpokenRole::Label},                  // TypL
    {SpokenRole::Label, {}, "Richtig"},   // KorrekturL
    {SpokenRole::Notification},           // HintL
    {SpokenRole::Label},                  // FormelL
    {SpokenRole::Control, "Antwort"},     // LoesungE
    {SpokenRole::Control, "Hilfetext"},   // DokuM
    {SpokenRole::Control, "Widmung"},     // WidmungM
    {SpokenRole::Group},                  // SchlussP
    {SpokenRole::Label},                  // SchlussxL
    {SpokenRole::Control},                // newB
    {SpokenRole::Control},                // CheckB
    {SpokenRole::Control},                // EndeB
    {SpokenRole::Control},                // HilfeB
}};

const SpokenElement& Spoken(Element element) {
    static constexpr SpokenElement unknown{SpokenRole::Hidden};
    const auto index = static_cast<std::size_t>(element);
    return index < SpokenElements.size() ? SpokenElements[index] : unknown;
}

// When a part of the details counts: whenever the check sets or shows it, or
// only when its text differs from before the check (the level subtitle is
// set again by every check).
enum class Trigger { Set, NewText };

struct Detail {
    Element Watched;
    Element Read;  // whose text is said
    Trigger When;
};

// In the order they are said.
constexpr std::array<Detail, 5> Details = {{
    {Element::KorrekturL, Element::KorrekturL, Trigger::Set},
    {Element::TypL, Element::TypL, Trigger::Set},
    {Element::FormelL, Element::FormelL, Trigger::Set},
    {Element::Titel2L, Element::Titel2L, Trigger::NewText},
    {Element::SchlussP, Element::SchlussxL, Trigger::Set},
}};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Line breaks and runs of blanks become one blank, as a reader would say them.
std::string OneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    bool blank = false;
    for (const char c : text) {
        if (IsBlank(c)) {
            blank = !line.empty();
            continue;
        }
        if (blank) line += ' ';
        blank = false;
        line += c;
    }
    return line;
}

bool EndsWithMark(std::string_view sentence) {
    return !sentence.empty() &&
           std::string_view(".!?:;").find(sentence.back()) != std::string_view::npos;
}

}  // namespace

SpokenRole RoleOf(Element element) { return Spoken(element).Role; }

std::string SpokenName(Element element, std::string_view shownText) {
    const SpokenElement& spoken = Spoken(element);
    if (!spoken.FixedName.empty()) return std::string(spoken.FixedName);
    std::string text = OneLine(shownText);
    if (spoken.Caption.empty() || text.empty()) return text;
    return std::string(spoken.Caption) + ": " + text;
}

std::optional<Element> DescribedBy(Element element) {
    if (element == Element::LoesungE) return Element::AufgabeL;
    return std::nullopt;
}

std::string PhotoName(int uncoveredTiles, int tileCount) {
    return "Foto: " + std::to_string(uncoveredTiles) + " von " + std::to_string(tileCount) +
           " Feldern aufgedeckt";
}

std::string JoinSentences(std::initializer_list<std::string_view> sentences) {
    std::string joined;
    for (const std::string_view sentence : sentences) {
        std::string line = OneLine(sentence);
        if (line.empty()) continue;
        if (!EndsWithMark(line)) line += '.';
        if (!joined.empty()) joined += ' ';
        joined += line;
    }
    return joined;
}

Announcer::Announcer() {
    for (const ElementLayout& layout : LayoutTable()) {
        texts_[layout.Name] = layout.Text;
        if (!layout.Visible) hidden_.insert(layout.Name);
    }
    textsBefore_ = texts_;
}

std::string Announcer::TextOf(Element element) const {
    const auto found = texts_.find(element);
    return found == texts_.end() ? std::string() : found->second;
}

bool Announcer::IsShown(Element element) const { return !hidden_.contains(element); }

void Announcer::TextSet(Element element, std::string_view text) {
    texts_[element] = std::string(text);
    changed_.insert(element);
}

void Announcer::VisibilitySet(Element element, bool visible) {
    if (visible) {
        if (hidden_.erase(element) > 0) changed_.insert(element);
    } else {
        hidden_.insert(element);
    }
}

void Announcer::ReadOnlySet(Element element, bool readOnly) {
    if (element == Element::LoesungE && readOnly) answerHandedIn_ = true;
}

std::optional<std::string> Announcer::Take() {
    std::optional<std::string> announcement;
    if (answerHandedIn_) {
        std::string details;
        for (const Detail& detail : Details) {
            const bool counts = detail.When == Trigger::Set
                                    ? changed_.contains(detail.Watched)
                                    : TextOf(detail.Watched) != textsBefore_[detail.Watched];
            if (!counts || !IsShown(detail.Watched)) continue;
            details = JoinSentences({details, SpokenName(detail.Read, TextOf(detail.Read))});
        }
        announcement = details;
    }
    answerHandedIn_ = false;
    changed_.clear();
    textsBefore_ = texts_;
    return announcement;
}

}  // namespace window
