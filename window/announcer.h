#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "drill/display.h"
#include "drill/game.h"

// What the window tells a screen reader, worked out from the elements and from
// what the drill's operations report, with no toolkit in sight.
namespace window {

// How an element shows in the accessible tree.
enum class SpokenRole {
    Window,   // the one named frame
    Group,    // groups its children and says nothing itself
    Hidden,   // not in the tree: its text is part of another element's name
    Label,    // read as its text
    Image,    // the photo
    Control,  // a button, the answer box or a memo: the toolkit's own role
};

SpokenRole RoleOf(drill::Element element);

// The accessible name of an element that shows `shownText`: its fixed name,
// or its text (if any) behind the caption it is read with, on one line.
std::string SpokenName(drill::Element element, std::string_view shownText);

// The element whose text completes `element`'s name, if any. The answer box is
// named by the question it answers: a braille display shows a text box's name
// beside what is typed, never its description.
std::optional<drill::Element> NamedWith(drill::Element element);

// `element`'s fixed name completed by `withText`, the text of the element it
// is named with.
std::string CompletedName(drill::Element element, std::string_view withText);

// The photo's name: how much of it the tiles leave uncovered.
std::string PhotoName(int uncoveredTiles, int tileCount);

// Sentences joined into one utterance, each closed by a full stop unless it
// ends with a mark of its own; empty ones are left out.
std::string JoinSentences(std::initializer_list<std::string_view> sentences);

// What a check is announced with, as one utterance: the hint (verdict or input
// error), then what the check showed anew: correction, asked quantity,
// formula, a new level, the end of the game.
std::string CheckAnnouncement(const drill::CheckOutcome& outcome);

}  // namespace window
