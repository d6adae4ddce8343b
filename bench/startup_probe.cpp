// The game as it ships, stopped at its first frame.
#include <QApplication>

#include "bench/first_frame.h"
#include "results/results_mode.h"
#include "window/game_entry.h"

int main(int argc, char* argv[]) {
    // As the program's entry: the evaluation's libraries are linked and loaded.
    if (results::AsksForResults(argc, argv)) return results::RunResultsMode(argc, argv);
    QApplication application(argc, argv);
    bench::QuitAtFirstFrame();
    return window::RunGame(application);
}
