#pragma once

// Who the game is to the desktop it runs on.
namespace window {

// Names the application, with the product's version, and the desktop entry it belongs
// to, so that task switchers and docks group its window with its menu entry;
// gives every window the entry's icon, built into the program. Before the
// first window.
void IntroduceToDesktop();

}  // namespace window
