// The yardsticks for the game's start-up: an empty Qt window of the game's
// size and, built as label_probe, the same window with one label in the window
// font, the least that any window showing text must pay.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include "bench/first_frame.h"
#include "window/layout.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    bench::QuitAtFirstFrame();
    QWidget bare;
    bare.resize(window::ClientWidth, window::ClientHeight);
#ifdef TALMIRON_PROBE_WITH_LABEL
    QFont windowFont(QString::fromUtf8(window::WindowFontFamily));
    windowFont.setPixelSize(window::WindowFontPixels);
    bare.setFont(windowFont);
    QLabel label(QStringLiteral("neue Aufgabe"), &bare);
    label.move(20, 20);
#endif
    bare.show();
    return application.exec();
}
