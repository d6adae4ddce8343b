#pragma once

#include <cstdint>

#include "pictures/image.h"

// The eight photos, each painted from its own seed at 960 x 660.
namespace pictures {

Image PaintMountainLake(std::uint32_t seed);
Image PaintSunsetSea(std::uint32_t seed);
Image PaintDesertDunes(std::uint32_t seed);
Image PaintMistyForest(std::uint32_t seed);
Image PaintAurora(std::uint32_t seed);
Image PaintFarmHills(std::uint32_t seed);
Image PaintSnowyPeak(std::uint32_t seed);
Image PaintChalkCliffs(std::uint32_t seed);

}  // namespace pictures
