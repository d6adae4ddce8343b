#pragma once

#include "pictures/encoded.h"
#include "pictures/image.h"

namespace pictures {

// Baseline (sequential, 8-bit tables) JPEG through libjpeg's compressor, so
// that every decoder takes it; `quality` is libjpeg's scale, 1..100.
Encoded EncodeJpeg(const Image& image, int quality);

}  // namespace pictures
