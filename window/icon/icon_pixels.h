#pragma once

#include <cstdint>
#include <span>

namespace window {

// One size of the application's icon, as premultiplied 0xAARRGGBB pixels, row
// by row: ready for the display without decoding a file at start.
struct IconPixels {
    int Size;  // width and height
    const std::uint32_t* Pixels;
};

// The sizes the build rendered the icon in; none where it rendered no PNGs.
std::span<const IconPixels> BuiltInIconPixels();

}  // namespace window
