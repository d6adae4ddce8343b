// The game as it ships, stopped at its first frame.
#include <QApplication>

#include "bench/first_frame.h"
#include "window/game_entry.h"
#include "worksheet/sheet_command.h"

int main(int argc, char* argv[]) {
    // The worksheet's libraries are linked as in the game, and its check is
    // made, so that what they cost the game's start is measured.
    if (worksheet::AsksForWorksheet(argc, argv)) return 2;
    QApplication application(argc, argv);
    bench::QuitAtFirstFrame();
    return window::RunGame(application);
}
