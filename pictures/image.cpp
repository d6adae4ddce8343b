#include "pictures/image.h"

#include <cmath>

namespace pictures {

Image::Image(int width, int height, Rgb fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

void Image::Blend(int x, int y, Rgb colour, float alpha) {
    Rgb& pixel = pixels_[Index(x, y)];
    pixel = Mix(pixel, colour, Clamp01(alpha));
}

std::vector<std::uint8_t> Image::Row8(int y) const {
    std::vector<std::uint8_t> row;
    row.reserve(static_cast<std::size_t>(width_) * 3);
    const auto to8 = [](float v) {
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
