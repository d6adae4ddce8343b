#pragma once

#include "pictures/image.h"

namespace pictures {

// The two small pictures drawn on tiles, sized to the tile's picture area.
constexpr int EmblemWidth = 180;
constexpr int EmblemHeight = 56;

enum class EmblemStyle {
    Vesk,   // a golden badge: a per-cent sign and a rising bar chart
    Veskx,  // its green twin: a per-cent sign and a tick
};

Image PaintEmblem(EmblemStyle style);

}  // namespace pictures
