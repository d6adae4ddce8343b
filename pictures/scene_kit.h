#pragma once

#include <cstdint>
#include <vector>

#include "pictures/colour.h"
#include "pictures/colour_ramp.h"
#include "pictures/image.h"
#include "pictures/noise.h"

// The building blocks the landscapes share: skies, ridges, tree lines, glow,
// clouds and reflections.
namespace pictures {

constexpr int PhotoWidth = 960;
constexpr int PhotoHeight = 660;

template <typename PaintPixel>
void ForEachPixel(Image& image, PaintPixel paint) {
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            image.Set(x, y, paint(static_cast<float>(x), static_cast<float>(y), image.At(x, y)));
}

// A sky from `ramp`, position 0 at the top of the picture and 1 at `horizon`.
void PaintSky(Image& image, const ColourRamp& ramp, float horizon);

// Additive glow of a sun or moon: a disc of `radius` in `core` and a halo that
// falls off over `reach` pixels.
void AddGlow(Image& image, float cx, float cy, float radius, Rgb core, Rgb halo, float reach,
             float haloStrength);

// Heaped clouds between `top` and `bottom`: the noise field's density 0..1 at a point.
float CloudDensity(const ValueNoise& noise, float x, float y, float top, float bottom,
                   float coverage, float stretch);

// The top edge of a range of hills or mountains, one y per column.
struct RidgeShape {
    float base;       // mean height of the line
    float amplitude;  // how far it swings up
    float scale;      // width of one swing in pixels
    int octaves;
    bool sharp;  // peaks (ridged noise) rather than rounded hills
};
std::vector<float> Ridgeline(const ValueNoise& noise, const RidgeShape& shape, int width);

// The top edge of a band of conifers standing on `ground`: one y per column.
struct TreeBand {
    float ground;
    float minHeight;
    float maxHeight;
    float spacing;  // mean distance between trunks
};
std::vector<float> ConiferSkyline(Scatter& scatter, const ValueNoise& groundNoise,
                                  const TreeBand& band, int width);

// Mirrors the picture above `horizon` into the water below it, with ripples,
// tinted towards `water` more and more towards the bottom.
void ReflectInWater(Image& image, int horizon, const ValueNoise& noise, Rgb water, float nearTint,
                    float farTint);

}  // namespace pictures
