/*
 * Keeps the picture as one row-major array of float colours, blended in place and turned into
 * bytes a row at a time.
 */
#include "pictures/image.h"

#include <cmath>

namespace pictures {

// The pixel count uses width_ and height_, so those must stay declared before pixels_.
Image::Image(int logicalWidth, int logicalHeight, Rgb fill, int scale)
    : width_(logicalWidth * scale),
      height_(logicalHeight * scale),
      scale_(scale),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

// The position is not checked here, so callers must stay inside the picture; alpha is clamped.
void Image::Blend(int x, int y, Rgb colour, float alpha) {
    Rgb& pixel = pixels_[Index(x, y)];
    pixel = Mix(pixel, colour, Clamp01(alpha));
}

void Image::BlendLogical(int x, int y, Rgb colour, float alpha) {
    for (int dy = 0; dy < scale_; ++dy)
        for (int dx = 0; dx < scale_; ++dx) {
            // At scale 2, logical x = 3 covers device pixels 6 and 7.
            const int px = x * scale_ + dx, py = y * scale_ + dy;
            if (px >= 0 && px < width_ && py >= 0 && py < height_) Blend(px, py, colour, alpha);
        }
}

std::vector<std::uint8_t> Image::Row8(int y) const {
    std::vector<std::uint8_t> row;
    row.reserve(static_cast<std::size_t>(width_) * 3);
    const auto to8 = [](float v) {
        // Clamping comes first, since a value above 1 would not fit the byte.
        return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f));
    };
    for (int x = 0; x < width_; ++x) {
        const Rgb& p = pixels_[Index(x, y)];
        row.push_back(to8(p.r));
        row.push_back(to8(p.g));
        row.push_back(to8(p.b));
    }
    return row;
}

}  // namespace pictures
