#include "window/element_display.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "window/fonts.h"
#include "window/layout.h"
#include "window/sound_player.h"
#include "window/widgets.h"

namespace window {

using drill::Element;

namespace {

// The window's own looks, then its elements in a client area of the designed
// size.
ElementAdapters LayOut(QWidget& window) {
    window.setFont(WindowFont());
    FillWith(window, ToQColor(drill::Colour::Navy));
    SetPaletteColour(window, QPalette::WindowText, ToQColor(drill::Colour::Black));

    // The elements keep their designed places whatever the window's size; a
    // window too small for them scrolls.
    auto* scrollArea = new QScrollArea(&window);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setWidgetResizable(false);
    scrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // In the scroll area before the elements exist, so that they are made in
    // the window font rather than taking it on, each anew, when the client
    // area moves into the window.
    auto* client = new QWidget;
    client->setFixedSize(ClientWidth, ClientHeight);
    scrollArea->setWidget(client);
    scrollArea->viewport()->setAutoFillBackground(false);
    ElementAdapters adapters = BuildElements(window, *client);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(scrollArea);
    return adapters;
}

}  // namespace

ElementDisplay::ElementDisplay(QWidget& window, SoundPlayer& sound)
    : sound_(sound), adapters_(LayOut(window)), accessibility_(adapters_) {}

ElementDisplay::~ElementDisplay() = default;

ElementAdapter& ElementDisplay::Adapter(Element element) const {
    return *adapters_.at(static_cast<std::size_t>(element));
}

QWidget& ElementDisplay::Widget(Element element) const { return Adapter(element).Widget(); }

void ElementDisplay::SetText(Element element, const std::string& text) {
    accessibility_.TextChanging(element);
    Adapter(element).SetText(text);
    accessibility_.TextChanged(element, text);
}

std::string ElementDisplay::Text(Element element) const { return Adapter(element).Text(); }

void ElementDisplay::SetVisible(Element element, bool visible) {
    Adapter(element).SetVisible(visible);
}

void ElementDisplay::SetColour(Element element, drill::Colour colour) {
    Adapter(element).SetBackground(ToQColor(colour));
}

void ElementDisplay::SetEnabled(Element element, bool enabled) {
    Adapter(element).SetEnabled(enabled);
}

void ElementDisplay::SetReadOnly(Element element, bool readOnly) {
    Adapter(element).SetReadOnly(readOnly);
}

void ElementDisplay::Focus(Element element) { Adapter(element).Focus(); }

void ElementDisplay::Play(drill::Sound sound) { sound_.Play(sound); }

void ElementDisplay::TileChanged(int index) {
    if (tiles_ && tileBoard_.Draw(index, *tiles_)) accessibility_.TilesChanged(*tiles_);
}

void ElementDisplay::ShowPictures(const QImage& photo, const QImage& vesk, const QImage& veskx,
                                  const std::array<drill::Tile, drill::TileCount>& tiles) {
    As<PictureView>(Element::jpg).SetImage(photo);
    tiles_ = &tiles;
    tileBoard_.Create(Widget(Element::GrafikP), tiles, vesk, veskx);
    accessibility_.TilesChanged(tiles);
}

void ElementDisplay::Announce(const drill::CheckOutcome& outcome) {
    accessibility_.Announce(outcome);
}

}  // namespace window
