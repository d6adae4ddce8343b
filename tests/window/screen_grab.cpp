// Saves what an X server's screen shows to a PNG file.
// Usage: screen_grab OUTPUT.png   (on the display named by DISPLAY)
#include <cstdio>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: screen_grab OUTPUT.png\n", stderr);
        return 2;
    }
    // The root window exists only on X; no other platform would do.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
    if (shot.isNull()) {
        std::fputs("screen_grab: the screen could not be grabbed\n", stderr);
        return 1;
    }
    if (!shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "screen_grab: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
