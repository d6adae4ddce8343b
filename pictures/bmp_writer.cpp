/*
 * Serialises a painted picture into the bytes of a bitmap file, front to back: file header, info
 * header, then the pixel rows. The sizes are worked out before anything is written, because both
 * headers carry them.
 */
#include "pictures/bmp_writer.h"

namespace pictures {
namespace {

constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
// 96 dots per inch, the density the tiles are laid out for.
constexpr std::uint32_t PixelsPerMetre = 3780;

// Low byte first, as the format wants, whatever the byte order of the machine; Put32 builds on
// this by sending its low half first.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Image& image) {
    const auto width = static_cast<std::uint32_t>(image.Width());
    const auto height = static_cast<std::uint32_t>(image.Height());
    // Rounds a row up to whole groups of four bytes: a width of 5 takes 15 bytes and becomes 18 /
    // 4 * 4 = 16.
    const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = stride * height;
    const std::uint32_t offset = FileHeaderSize + InfoHeaderSize;

    std::vector<std::uint8_t> out;
    out.reserve(offset + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, offset + pixelBytes);
    Put32(out, 0);  // reserved
    Put32(out, offset);

    Put32(out, InfoHeaderSize);
    Put32(out, width);
    Put32(out, height);  // positive: bottom-up
    Put16(out, 1);       // planes
    Put16(out, 24);      // bits per pixel
    Put32(out, 0);       // BI_RGB
    Put32(out, pixelBytes);
    Put32(out, PixelsPerMetre);
    Put32(out, PixelsPerMetre);
    Put32(out, 0);  // palette colours
    Put32(out, 0);  // important colours

    // Starts at the bottom row to match the positive height in the header.
    for (int y = image.Height() - 1; y >= 0; --y) {
        const std::vector<std::uint8_t> rgb = image.Row8(y);
        for (std::size_t i = 0; i < rgb.size(); i += 3) {
            out.push_back(rgb[i + 2]);
            out.push_back(rgb[i + 1]);
            out.push_back(rgb[i]);
        }
        // Adds zero to three zero bytes, so that the next row starts at a multiple of stride.
        out.resize(out.size() + (stride - width * 3), 0);
    }
    return out;
}

}  // namespace pictures
