// Checks a screenshot for the pixels that prove the game's window rendered:
// the navy frame, a blue tile, the green task panel and yellow question text
// on navy. Usage: window_shot_check SCREENSHOT.png; exit status 0 when all hold.
#include <cstdio>
#include <functional>
#include <optional>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

namespace {

const QColor Navy(0, 0, 128);
const QColor Blue(0, 0, 255);
const QColor Green(0, 128, 0);

bool Near(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 &&
           qAbs(a.blue() - b.blue()) <= 8;
}

bool Yellowish(QColor colour) {
    return colour.red() > 200 && colour.green() > 200 && colour.blue() < 100;
}

// The top-left corner of the window's client area: navy, with the picture
// panel's light bevel 7 right and 6 down from it.
std::optional<QPoint> FindClientOrigin(const QImage& shot) {
    for (int y = 0; y + 300 < shot.height(); ++y) {
        for (int x = 0; x + 7 < shot.width(); ++x) {
            if (Near(shot.pixelColor(x, y), Navy) && Near(shot.pixelColor(x + 6, y + 5), Navy) &&
                shot.pixelColor(x + 7, y + 6).lightness() > 200 &&
                Near(shot.pixelColor(x + 6, y + 300), Navy)) {
                return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

int CountIn(const QImage& shot, QRect box, const std::function<bool(QColor)>& wanted) {
    int count = 0;
    box = box.intersected(shot.rect());
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (wanted(shot.pixelColor(x, y))) ++count;
        }
    }
    return count;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: window_shot_check SCREENSHOT.png\n", stderr);
        return 2;
    }
    const QImage shot(QString::fromLocal8Bit(argv[1]));
    if (shot.isNull()) {
        std::fprintf(stderr, "window_shot_check: cannot read %s\n", argv[1]);
        return 2;
    }
    const std::optional<QPoint> found = FindClientOrigin(shot);
    if (!found) {
        std::puts("FAIL navy frame: no window client area found");
        return 1;
    }
    const QPoint origin = *found;
    std::printf("window client area at %d,%d\n", origin.x(), origin.y());

    // Client coordinates of what is checked, from the window's layout.
    const QPoint tile0Inside(7 + 1 + 20, 6 + 1 + 37);
    const QPoint taskPanelInside(207 + 40 + 8, 140 + 120 + 100);
    const QRect questionBox(207 + 40 + 32, 140 + 120 + 8, 409, 57);

    bool allHeld = true;
    const auto check = [&allHeld](const char* what, bool held) {
        std::printf("%s %s\n", held ? "ok  " : "FAIL", what);
        allHeld = allHeld && held;
    };
    check("navy frame left of the picture panel",
          Near(shot.pixelColor(origin + QPoint(3, 400)), Navy));
    check("blue tile at the top left", Near(shot.pixelColor(origin + tile0Inside), Blue));
    check("green task panel", Near(shot.pixelColor(origin + taskPanelInside), Green));
    const QRect question = questionBox.translated(origin);
    const int yellow = CountIn(shot, question, Yellowish);
    const int navy = CountIn(shot, question, [](QColor c) { return Near(c, Navy); });
    std::printf("question box: %d yellow, %d navy pixels\n", yellow, navy);
    check("yellow question text on navy", yellow > 100 && navy > question.width() * 20);
    return allHeld ? 0 : 1;
}
