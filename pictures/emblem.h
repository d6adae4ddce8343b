#pragma once

#include "pictures/image.h"

namespace pictures {

enum class EmblemStyle {
    Vesk,   // a golden badge: a per-cent sign and a rising bar chart
    Veskx,  // its green twin: a per-cent sign and a tick
};

// Sized to the tile's picture area in logical pixels, `scale` device pixels
// to each of them along each side.
Image PaintEmblem(EmblemStyle style, int scale);

}  // namespace pictures
