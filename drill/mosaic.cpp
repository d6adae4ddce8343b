#include "drill/mosaic.h"

#include <algorithm>

#include "product/facts.h"

namespace drill {

namespace {

// Tiles a failure never puts back. 10 is missing on purpose: it starts hidden
// behind the work panel but may be put back there; 11 starts shown and, once
// taken, stays away.
constexpr std::array<int, 10> SkipSet{9, 11, 13, 14, 17, 18, 21, 22, 25, 26};

// Putting tiles back stops at this many shown tiles.
constexpr int CoverLimit = 27;

constexpr int DecorationChoices = 5;
constexpr const char* MakerAddress = PRODUCT_WEB_ADDRESS;

bool InSkipSet(int index) {
    return std::find(SkipSet.begin(), SkipSet.end(), index) != SkipSet.end();
}

// The tiles in columns 1 and 2 of rows 2 to 6 lie wholly behind the work
// panel, so they start uncovered.
bool StartsShown(int index) {
    const int row = index / TileColumns;
    const int column = index % TileColumns;
    const bool behindWorkPanel = (column == 1 || column == 2) && row >= 2 && row <= 6;
    return !behindWorkPanel;
}

}  // namespace

Mosaic::Mosaic(Display& display, RandomSource& random) : display_(display), random_(random) {
    for (int index = 0; index < TileCount; ++index) {
        tiles_[index].Shown = StartsShown(index);
    }
}

int CountShownTiles(const std::array<Tile, TileCount>& tiles) {
    return static_cast<int>(
        std::count_if(tiles.begin(), tiles.end(), [](const Tile& tile) { return tile.Shown; }));
}

int Mosaic::CountShownTiles() const { return drill::CountShownTiles(tiles_); }

int Mosaic::PickShownTile() {
    const int shown = CountShownTiles();
    if (shown == 0) {
        return -1;
    }
    int remaining = random_.Random(shown);
    for (int index = 0; index < TileCount; ++index) {
        if (tiles_[index].Shown && remaining-- == 0) {
            return index;
        }
    }
    return -1;  // only a source that breaks its 0..n-1 promise gets here
}

std::optional<int> Mosaic::ChangeTile(bool uncoverTile) {
    if (uncoverTile) {
        const int index = PickShownTile();
        if (index < 0) {
            return std::nullopt;
        }
        tiles_[index].Shown = false;
        display_.TileChanged(index);
        return index;
    }

    if (CountShownTiles() >= CoverLimit) {
        return std::nullopt;
    }
    for (int index = 0; index < TileCount; ++index) {
        Tile& tile = tiles_[index];
        if (!tile.Shown && !InSkipSet(index)) {
            tile.Colour = Colour::Maroon;
            tile.Shown = true;
            // The repaint clears the picture area: it never kept a copy.
            tile.Picture = TilePicture::None;
            display_.TileChanged(index);
            return index;
        }
    }
    return std::nullopt;
}

std::optional<int> Mosaic::UncoverAfter(int index) {
    for (int step = 1; step <= TileCount; ++step) {
        const int next = (index + step) % TileCount;
        if (tiles_[next].Shown) {
            tiles_[next].Shown = false;
            display_.TileChanged(next);
            return next;
        }
    }
    return std::nullopt;
}

void Mosaic::DecorateTiles() {
    for (int index = 0; index < TileCount; ++index) {
        Tile& tile = tiles_[index];
        const int choice = random_.Random(DecorationChoices);
        tile.ViewShown = choice == 0 || choice == 1;
        tile.Picture = TilePicture::None;
        tile.Caption.clear();
        switch (choice) {
            case 0: tile.Picture = TilePicture::Vesk; break;
            case 1: tile.Picture = TilePicture::Veskx; break;
            case 2: tile.Caption = "Wemblox vii/mm v 4.5"; break;
            case 3: tile.Caption = "freeware"; break;
            case 4: tile.Caption = MakerAddress; break;
        }
        display_.TileChanged(index);
    }
}

}  // namespace drill
