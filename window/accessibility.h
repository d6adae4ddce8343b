#pragma once

#include <array>
#include <string>

#include <QAccessible>
#include <QWidget>

#include "drill/display.h"
#include "drill/mosaic.h"
#include "window/announcer.h"
#include "window/element_builder.h"

// The window as a screen reader meets it: roles, names and what is said when,
// kept in step with the same display operations that change what is seen.
namespace window {

// Gives the game's widgets their accessible roles. Qt asks the factories
// installed last first, so this must run after the QApplication exists and
// before the first widget is made; running it again does nothing.
void InstallAccessibleRoles();

// While alive, a change of an answer box that has no focus goes unheard by
// screen readers. Orca takes the caret of a box that is cleared just before
// it gets the focus for the focus itself, and then says nothing when the
// focus, which brings the question, arrives.
class UnheardChange {
public:
    explicit UnheardChange(const QWidget& widget);
    ~UnheardChange();
    UnheardChange(const UnheardChange&) = delete;
    UnheardChange& operator=(const UnheardChange&) = delete;

private:
    bool active_;
    QAccessible::UpdateHandler previous_ = nullptr;
};

class WindowAccessibility {
public:
    // Names the controls whose captions do not say what they are.
    explicit WindowAccessibility(const ElementWidgets& widgets);

    void TextSet(drill::Element element, const std::string& text);
    void VisibilitySet(drill::Element element, bool visible);
    void ReadOnlySet(drill::Element element, bool readOnly);
    void TilesChanged(const std::array<drill::Tile, drill::TileCount>& tiles);

    // After every drill operation: says what a check found, as the hint
    // label's notification shown anew.
    void Announce();

private:
    QWidget& Widget(drill::Element element) const;

    ElementWidgets widgets_;
    Announcer announcer_;
};

}  // namespace window
