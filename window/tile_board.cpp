/*
 * Creates the tile widgets once and passes each later redraw to the widget at its index, with the
 * two pictures kept from creation.
 */
#include "window/tile_board.h"

#include <cstddef>

#include "window/tile_widget.h"

namespace window {

void TileBoard::Create(QWidget& area, const std::array<drill::Tile, drill::TileCount>& tiles,
                       const QImage& vesk, const QImage& veskx) {
    // Kept before the loop runs, because Draw hands these members, not the parameters, to each new
    // tile.
    vesk_ = vesk;
    veskx_ = veskx;
    for (int index = 0; index < drill::TileCount; ++index) {
        const auto slot = static_cast<std::size_t>(index);
        tiles_[slot] = new TileWidget(&area, index);
        Draw(index, tiles);
    }
}

bool TileBoard::Draw(int index, const std::array<drill::Tile, drill::TileCount>& tiles) {
    if (index < 0 || index >= drill::TileCount) return false;
    const auto slot = static_cast<std::size_t>(index);
    if (!tiles_[slot]) return false;
    tiles_[slot]->Draw(tiles[slot], vesk_, veskx_);
    return true;
}

}  // namespace window
