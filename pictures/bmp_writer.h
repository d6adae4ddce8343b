#pragma once

#include <cstdint>
#include <vector>

#include "pictures/image.h"

namespace pictures {

// A plain Windows bitmap: BITMAPINFOHEADER, 24 bits per pixel, no compression,
// rows bottom-up in B, G, R order, each padded to a multiple of four bytes.
std::vector<std::uint8_t> EncodeBmp(const Image& image);

}  // namespace pictures
