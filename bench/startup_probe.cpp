// The game as it ships, stopped at its first frame.
#include <QApplication>

#include "app/game_start.h"
#include "bench/first_frame.h"
#include "window/font_warm_up.h"

int main(int argc, char* argv[]) {
    window::FontConfigurationWarmUp fonts;
    QApplication application(argc, argv);
    bench::QuitAtFirstFrame();
    return app::StartGame(application, fonts);
}
