#pragma once

class QApplication;

// Who the game is to the desktop it runs on.
namespace window {

// Names the application, with the product's version, and the desktop entry it belongs
// to, so that task switchers and docks group its window with its menu entry;
// gives every window the entry's icon: the one built into the program, and
// from just after the first frame the icon theme's where the theme has it.
// Before the first window.
void IntroduceToDesktop(QApplication& application);

}  // namespace window
