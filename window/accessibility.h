#pragma once

#include <array>
#include <string>

#include <QAccessible>
#include <QWidget>

#include "drill/game.h"
#include "drill/mosaic.h"
#include "window/element_builder.h"

// The window as a screen reader meets it: roles, names and what is said when.
namespace window {

class CheckNotice;

// Gives the game's widgets their accessible roles. Qt asks the factories
// installed last first, so this must run after the QApplication exists and
// before Qt is first asked about the window; running it again does nothing.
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
    // Names the controls whose captions do not say what they are, and adds the
    // notice that announces checks beside the hint.
    // `elements` must outlive the bridge.
    explicit WindowAccessibility(const ElementAdapters& elements);

    // Keeps the names that other elements' texts complete up to date.
    void TextChanged(drill::Element element, const std::string& text);
    void TilesChanged(const std::array<drill::Tile, drill::TileCount>& tiles);

    // Says what a check found, once the check has moved the focus.
    void Announce(const drill::CheckOutcome& outcome);

private:
    QWidget& Widget(drill::Element element) const;

    const ElementAdapters& elements_;
    CheckNotice* notice_ = nullptr;  // owned by its parent widget
};

}  // namespace window
