// The yardstick for the game's start-up: an empty Qt window of the game's size.
#include <QApplication>
#include <QWidget>

#include "bench/first_frame.h"
#include "window/layout.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget bare;
    bare.resize(window::ClientWidth, window::ClientHeight);
    bench::QuitAtFirstFrame(bare);
    bare.show();
    return application.exec();
}
