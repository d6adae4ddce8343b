#pragma once

#include <array>
#include <string>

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

class WindowAccessibility {
public:
    // Names the controls whose captions do not say what they are, and adds the
    // notice that announces checks beside the hint.
    // `elements` must outlive the bridge.
    explicit WindowAccessibility(const ElementAdapters& elements);

    // To be called before `element`'s text changes. A change of an answer box
    // that has no focus then goes unheard until TextChanged: Orca takes the
    // caret of a box that is cleared just before it gets the focus for the
    // focus itself, and then says nothing when the focus, which brings the
    // question, arrives.
    void TextChanging(drill::Element element);
    // Keeps the names that other elements' texts complete up to date.
    void TextChanged(drill::Element element, const std::string& text);
    void TilesChanged(const std::array<drill::Tile, drill::TileCount>& tiles);

    // Says what a check found, once the check has moved the focus.
    void Announce(const drill::CheckOutcome& outcome);

private:
    QWidget& Widget(drill::Element element) const;
    void HoldBackChanges(drill::Element element, bool held) const;

    const ElementAdapters& elements_;
    CheckNotice* notice_ = nullptr;  // owned by its parent widget
};

}  // namespace window
