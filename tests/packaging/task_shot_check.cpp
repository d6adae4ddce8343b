// Reads from a screenshot of the game where its task stands, so that a check
// that plays by keys can wait for each key's effect: the prompt above the
// answer box shows while a task waits for its answer and hides once it is
// checked, and the answer box shows what was typed.
// Usage: task_shot_check SCREENSHOT.png CLIENT_X CLIENT_Y asked|typed|checked
//   asked    the prompt shows
//   typed    the prompt shows, and text stands in the answer box
//   checked  the prompt is hidden
// Exit status 0 when the screenshot shows that state, 1 when not, 2 on bad use.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include <QImage>
#include <QRect>
#include <QString>

#include "window/layout.h"

namespace {

using drill::Element;

const window::ElementLayout& LayoutOf(Element element) {
    for (const window::ElementLayout& layout : window::LayoutTable())
        if (layout.Name == element) return layout;
    std::fprintf(stderr, "task_shot_check: the layout has no %s\n",
                 std::string(drill::ElementName(element)).c_str());
    std::exit(2);
}

// Where the element lies in the window's client area, by its parents' places.
QRect ClientRect(Element element) {
    const window::ElementLayout& layout = LayoutOf(element);
    QRect rect(layout.Left, layout.Top, layout.Width, layout.Height);
    for (Element parent = layout.Parent; parent != Element::TalmF; parent = LayoutOf(parent).Parent)
        rect.translate(LayoutOf(parent).Left, LayoutOf(parent).Top);
    return rect;
}

// Text is drawn in black on every background here. A blinking text cursor
// darkens one column only, so text is counted by the columns it darkens.
constexpr int DarkestChannelOfText = 80;
constexpr int ColumnsOfText = 8;

bool ShowsText(const QImage& shot, QRect area) {
    std::set<int> darkColumns;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!shot.valid(x, y)) continue;
            const QRgb pixel = shot.pixel(x, y);
            if (qRed(pixel) < DarkestChannelOfText && qGreen(pixel) < DarkestChannelOfText &&
                qBlue(pixel) < DarkestChannelOfText)
                darkColumns.insert(x);
        }
    return static_cast<int>(darkColumns.size()) >= ColumnsOfText;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fputs("usage: task_shot_check SCREENSHOT.png CLIENT_X CLIENT_Y asked|typed|checked\n",
                   stderr);
        return 2;
    }
    const QImage shot(QString::fromLocal8Bit(argv[1]));
    if (shot.isNull()) {
        std::fprintf(stderr, "task_shot_check: cannot read %s\n", argv[1]);
        return 2;
    }
    const QPoint client(std::atoi(argv[2]), std::atoi(argv[3]));
    const char* state = argv[4];

    const bool prompt = ShowsText(shot, ClientRect(Element::EingabeL).translated(client));
    // Inside the box's frame, which is drawn darker than its white.
    const QRect box = ClientRect(Element::LoesungE).translated(client).adjusted(3, 3, -3, -3);
    if (std::strcmp(state, "asked") == 0) return prompt ? 0 : 1;
    if (std::strcmp(state, "typed") == 0) return prompt && ShowsText(shot, box) ? 0 : 1;
    if (std::strcmp(state, "checked") == 0) return prompt ? 1 : 0;
    std::fprintf(stderr, "task_shot_check: unknown state %s\n", state);
    return 2;
}
