#pragma once

#include <cstdint>
#include <vector>

#include "pictures/colour.h"

namespace pictures {

// The logical coordinate of device pixel `device` at `scale`.
inline float LogicalOf(int device, int scale) {
    return (static_cast<float>(device) - 0.5f * static_cast<float>(scale - 1)) /
           static_cast<float>(scale);
}

// The last device pixel whose centre lies at or before `logical` (which is not
// negative) at `scale`, unclamped; at scale 1 the logical value truncated.
inline int DeviceOf(float logical, int scale) {
    return static_cast<int>(logical * static_cast<float>(scale) +
                            0.5f * static_cast<float>(scale - 1));
}

// A painted picture, row 0 at the top. Scenes are drawn in logical pixels,
// the picture's size at a scale of 1; a picture of scale 2 holds two pixels
// for each logical one along each side, so that painting it works out the
// detail instead of enlarging the picture of scale 1. Logical coordinates
// name pixel centres: device pixel i of a picture of scale s lies at logical
// (i + 0.5) / s - 0.5, which at scale 1 is i itself.
class Image {
public:
    Image(int logicalWidth, int logicalHeight, Rgb fill = {}, int scale = 1);

    // In device pixels.
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Scale() const { return scale_; }
    int LogicalWidth() const { return width_ / scale_; }
    int LogicalHeight() const { return height_ / scale_; }
    // One device pixel in logical units.
    float PixelSpan() const { return 1.0f / static_cast<float>(scale_); }

    float Logical(int device) const { return LogicalOf(device, scale_); }
    int Device(float logical) const { return DeviceOf(logical, scale_); }

    Rgb At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Rgb colour) { pixels_[Index(x, y)] = colour; }
    // Lays `colour` over the pixel with coverage `alpha` (0..1).
    void Blend(int x, int y, Rgb colour, float alpha);
    // Blend over every device pixel of the logical pixel (x, y), if it lies
    // inside the picture.
    void BlendLogical(int x, int y, Rgb colour, float alpha);

    // One row as 8-bit R, G, B triples, clamped and rounded.
    std::vector<std::uint8_t> Row8(int y) const;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    int scale_;
    std::vector<Rgb> pixels_;
};

}  // namespace pictures
