#pragma once

#include <array>
#include <memory>
#include <string>

#include <QImage>
#include <QWidget>

#include "drill/display.h"
#include "drill/game.h"
#include "drill/mosaic.h"
#include "window/accessibility.h"
#include "window/element_builder.h"
#include "window/tile_board.h"

namespace window {

class SoundPlayer;

// The drill's display on the window's widgets: builds the designed elements
// in the window, shows what the drill sets on them, draws the tiles and keeps
// screen readers told.
class ElementDisplay final : public drill::Display {
public:
    // Lays the elements out in `window`, which is the element TalmF and must
    // be tagged as such. `sound` must outlive the display.
    ElementDisplay(QWidget& window, SoundPlayer& sound);
    ~ElementDisplay() override;

    void SetText(drill::Element element, const std::string& text) override;
    std::string Text(drill::Element element) const override;
    void SetVisible(drill::Element element, bool visible) override;
    void SetColour(drill::Element element, drill::Colour colour) override;
    void SetEnabled(drill::Element element, bool enabled) override;
    void SetReadOnly(drill::Element element, bool readOnly) override;
    void Focus(drill::Element element) override;
    void Play(drill::Sound sound) override;
    void TileChanged(int index) override;

    QWidget& Widget(drill::Element element) const;
    // The widget of `element`, which must be a T.
    template <typename T>
    T& As(drill::Element element) const {
        return *qobject_cast<T*>(&Widget(element));
    }

    // Shows the photo and lays the tiles over it as `tiles` has them; later
    // tile changes are drawn from `tiles`, which must outlive the display.
    void ShowPictures(const QImage& photo, const QImage& vesk, const QImage& veskx,
                      const std::array<drill::Tile, drill::TileCount>& tiles);

    // Tells screen readers what a check found.
    void Announce(const drill::CheckOutcome& outcome);

private:
    ElementAdapter& Adapter(drill::Element element) const;

    SoundPlayer& sound_;
    ElementAdapters adapters_;
    WindowAccessibility accessibility_;
    TileBoard tileBoard_;
    const std::array<drill::Tile, drill::TileCount>* tiles_ = nullptr;
};

}  // namespace window
