#pragma once

#include <cstdint>
#include <vector>

#include "pictures/colour.h"

namespace pictures {

// A painted picture, row 0 at the top.
class Image {
public:
    Image(int width, int height, Rgb fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }

    Rgb At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Rgb colour) { pixels_[Index(x, y)] = colour; }
    // Lays `colour` over the pixel with coverage `alpha` (0..1).
    void Blend(int x, int y, Rgb colour, float alpha);

    // One row as 8-bit R, G, B triples, clamped and rounded.
    std::vector<std::uint8_t> Row8(int y) const;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};

}  // namespace pictures
