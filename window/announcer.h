#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "drill/display.h"

// What the window tells a screen reader, worked out from the display
// operations alone, with no toolkit in sight.
namespace window {

// How an element shows in the accessible tree.
enum class SpokenRole {
    Window,        // the one named frame
    Group,         // groups its children and says nothing itself
    Hidden,        // not in the tree: its text is part of another element's name
    Label,         // read as its text
    Notification,  // says what a check found, whenever an answer is checked
    Image,         // the photo
    Control,       // a button, the answer box or a memo: the toolkit's own role
};

SpokenRole RoleOf(drill::Element element);

// The accessible name of an element that shows `shownText`: its fixed name,
// or its text (if any) behind the caption it is read with, on one line.
std::string SpokenName(drill::Element element, std::string_view shownText);

// The element whose text describes `element` to a screen reader, if any:
// the answer box is described by the question.
std::optional<drill::Element> DescribedBy(drill::Element element);

// The photo's name: how much of it the tiles leave uncovered.
std::string PhotoName(int uncoveredTiles, int tileCount);

// Sentences joined into one utterance, each closed by a full stop unless it
// ends with a mark of its own; empty ones are left out.
std::string JoinSentences(std::initializer_list<std::string_view> sentences);

// Follows the display operations of one drill operation at a time. An answer
// handed in locks the answer box; the hint then says the verdict or the input
// error, and what the check shows anew besides goes with it: correction, asked
// quantity, formula, a new level, the end of the game.
class Announcer {
public:
    Announcer();

    void TextSet(drill::Element element, std::string_view text);
    void VisibilitySet(drill::Element element, bool visible);
    void ReadOnlySet(drill::Element element, bool readOnly);

    // Called once a drill operation has run to its end: after a check, what
    // is to be said after the hint (possibly nothing); after anything else,
    // no announcement. The next operation starts afresh.
    std::optional<std::string> Take();

private:
    std::string TextOf(drill::Element element) const;
    bool IsShown(drill::Element element) const;

    std::map<drill::Element, std::string> texts_;
    std::map<drill::Element, std::string> textsBefore_;  // at the start of the operation
    std::set<drill::Element> hidden_;
    std::set<drill::Element> changed_;
    bool answerHandedIn_ = false;
};

}  // namespace window
