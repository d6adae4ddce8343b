#pragma once

#include <cstdint>

#include "pictures/image.h"

// The eight photos, each painted from its own seed at 960 x 660 logical pixels,
// `scale` device pixels to each of them along each side.
namespace pictures {

Image PaintMountainLake(std::uint32_t seed, int scale);
Image PaintSunsetSea(std::uint32_t seed, int scale);
Image PaintDesertDunes(std::uint32_t seed, int scale);
Image PaintMistyForest(std::uint32_t seed, int scale);
Image PaintAurora(std::uint32_t seed, int scale);
Image PaintFarmHills(std::uint32_t seed, int scale);
Image PaintSnowyPeak(std::uint32_t seed, int scale);
Image PaintChalkCliffs(std::uint32_t seed, int scale);

}  // namespace pictures
