#pragma once

class QApplication;

namespace window {

class FontConfigurationWarmUp;

// The game's start from a made application to the end of its event loop:
// answers the command line, takes German for Qt's texts, names the game to the
// desktop, bounds the style cache, keeps a learning record where one is
// switched on, shows the window and runs it until it closes. Returns the exit
// status. The font configuration, whose reading was begun before the
// application was made, is awaited before the window's first text. The program
// and the start-up benchmark both enter here, so that what is measured is what
// ships.
int RunGame(QApplication& application, FontConfigurationWarmUp& fonts);

// Prepares an application to show windows as the game does: Qt's texts in
// German and the game's desktop identity. Before its first window.
void DressAsTheGame(QApplication& application);

}  // namespace window
