#pragma once

#include <array>
#include <optional>
#include <string>

#include "drill/display.h"
#include "drill/random.h"

namespace drill {

inline constexpr int TileColumns = 4;
inline constexpr int TileRows = 9;
inline constexpr int TileCount = TileColumns * TileRows;

// The tile area never paints a picture of its own: what it shows now.
enum class TilePicture { None, Vesk, Veskx };

struct Tile {
    bool Shown = true;  // the tile covers the photo
    drill::Colour Colour = drill::Colour::Blue;
    std::string Caption;
    bool ViewShown = true;                    // the picture area inside the tile
    TilePicture Picture = TilePicture::None;  // wiped by every repaint

    bool operator==(const Tile&) const = default;
};

// How many of `tiles` still cover the photo.
int CountShownTiles(const std::array<Tile, TileCount>& tiles);

// For readable calls: ChangeTile(uncover), ChangeTile(cover).
inline constexpr bool uncover = true;
inline constexpr bool cover = false;

// The 36 tiles over the photo, 4 columns by 9 rows, index = row * 4 + column.
// Every change of a tile is announced through Display::TileChanged.
class Mosaic {
public:
    Mosaic(Display& display, RandomSource& random);

    int CountShownTiles() const;
    // A random shown tile, or -1 when none is shown.
    int PickShownTile();
    // Uncover takes a random tile away; cover puts the first eligible tile
    // back (maroon). Returns the tile changed, if any: an uncover that finds
    // none left to take is what ends a perfect game.
    std::optional<int> ChangeTile(bool uncoverTile);
    // Takes away the first shown tile after `index` in reading order, round
    // from the start: an assignment that uncovers several tiles for one answer
    // uncovers a patch around the one it drew.
    std::optional<int> UncoverAfter(int index);
    // Decides, once, what each tile shows: a picture or a caption.
    void DecorateTiles();

    const std::array<Tile, TileCount>& Tiles() const { return tiles_; }

private:
    Display& display_;
    RandomSource& random_;
    std::array<Tile, TileCount> tiles_;
};

}  // namespace drill
