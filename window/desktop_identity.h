#pragma once

class QApplication;

// Who the game is to the desktop it runs on.
namespace window {

// The desktop entry's name without ".desktop"; also the icon's name in the
// icon theme and, on Wayland, the application's id.
inline constexpr char DesktopEntryName[] = "org.example.talmiron";

// Names the application, with the product's version, and the desktop entry it belongs
// to, so that task switchers and docks group its window with its menu entry;
// gives every window the entry's icon: the one built into the program, and
// from just after the first frame the icon theme's where the theme has it;
// and has Qt speak German as the game does. Before the first window.
void IntroduceToDesktop(QApplication& application);

}  // namespace window
