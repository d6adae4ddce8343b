#pragma once

class QApplication;

namespace window {
class FontConfigurationWarmUp;
}

namespace app {

// The game's start from a made application to the end of its event loop:
// answers the command line, then runs the game with what it asks of the
// learning record (window/game_entry.h). Returns the exit status. The program
// and the start-up benchmark both enter here, so that what is measured is what
// ships.
int StartGame(QApplication& application, window::FontConfigurationWarmUp& fonts);

}  // namespace app
