#pragma once

#include <array>

#include <QImage>
#include <QWidget>

#include "drill/mosaic.h"

namespace window {

class TileWidget;

// The 36 tiles over the photo, drawn from the drill's state of each with the
// two tile pictures.
class TileBoard {
public:
    // Makes the tiles in `area`, each drawn from `tiles`; `vesk` and `veskx`
    // are kept for every later drawing.
    void Create(QWidget& area, const std::array<drill::Tile, drill::TileCount>& tiles,
                const QImage& vesk, const QImage& veskx);

    // Draws tile `index` of `tiles` anew. Before the tiles exist there is
    // nothing to draw: they are drawn from the state of their creation.
    // Returns whether a tile was drawn.
    bool Draw(int index, const std::array<drill::Tile, drill::TileCount>& tiles);

private:
    std::array<TileWidget*, drill::TileCount> tiles_{};  // owned by their area
    QImage vesk_;
    QImage veskx_;
};

}  // namespace window
