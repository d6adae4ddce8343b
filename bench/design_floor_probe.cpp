// What the game's design alone costs at start-up: the window of the game's
// size with every text of its first frame, each at its place in its font face,
// and the photo decoded and shown, with no game logic, no tiles and nothing
// of the desktop's. The start-up table holds the game against it.
#include <map>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include "bench/first_frame.h"
#include "picture_io/picture_loader.h"
#include "pictures/picture_names.h"
#include "window/fonts.h"
#include "window/layout.h"
#include "window/texts.h"

namespace {

using drill::Element;
using window::ElementKind;

// The text an element shows in the game's first frame.
std::string FirstFrameText(const window::ElementLayout& element) {
    return element.Name == Element::AufgabeL ? window::BannerText(drill::German()) : element.Text;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    bench::QuitAtFirstFrame();
    QWidget floor;
    floor.resize(window::ClientWidth, window::ClientHeight);
    floor.setFont(window::WindowFont());

    // Parents come before their children in the table; each child's place is
    // its parent's plus its own, and it takes its parent's font unless it has one.
    std::map<Element, QPoint> origins{{Element::TalmF, {0, 0}}};
    std::map<Element, QFont> fonts{{Element::TalmF, floor.font()}};
    for (const window::ElementLayout& element : window::LayoutTable()) {
        const QPoint origin = origins.at(element.Parent) + QPoint(element.Left, element.Top);
        const QFont font = element.Font ? window::ToQFont(*element.Font) : fonts.at(element.Parent);
        origins[element.Name] = origin;
        fonts[element.Name] = font;
        const std::string text = FirstFrameText(element);
        if (!element.Visible || element.Kind == ElementKind::Memo ||
            (text.empty() && element.Kind != ElementKind::Image))
            continue;
        auto* label = new QLabel(&floor);  // owned by the window
        label->setGeometry(QRect(origin, QSize(element.Width, element.Height)));
        if (element.Kind == ElementKind::Image) {
            label->setPixmap(QPixmap::fromImage(
                picture_io::LoadJpeg(QString::fromStdString(pictures::PhotoName(1))).Image));
            continue;
        }
        label->setFont(font);
        label->setWordWrap(element.WordWrap);
        label->setText(QString::fromStdString(text));
    }
    floor.show();
    return application.exec();
}
