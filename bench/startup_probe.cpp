// The game as it ships, stopped at its first frame.
#include <QApplication>

#include "bench/first_frame.h"
#include "window/font_warm_up.h"
#include "window/game_entry.h"

int main(int argc, char* argv[]) {
    window::FontConfigurationWarmUp fonts;
    QApplication application(argc, argv);
    bench::QuitAtFirstFrame();
    return window::RunGame(application, fonts);
}
