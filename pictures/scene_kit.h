#pragma once

#include <cstdint>
#include <vector>

#include "pictures/colour.h"
#include "pictures/colour_ramp.h"
#include "pictures/image.h"
#include "pictures/noise.h"
#include "pictures/picture_names.h"

// The building blocks the landscapes share: skies, ridges, tree lines, glow,
// clouds and reflections. Everything is placed in logical pixels.
namespace pictures {

// Calls paint(x, y, colour beneath) for every device pixel, with the pixel's
// logical coordinates, and puts what it returns there.
template <typename PaintPixel>
void ForEachPixel(Image& image, PaintPixel paint) {
    for (int y = 0; y < image.Height(); ++y) {
        const float logicalY = image.Logical(y);
        for (int x = 0; x < image.Width(); ++x)
            image.Set(x, y, paint(image.Logical(x), logicalY, image.At(x, y)));
    }
}

// How far the pixel at `y` lies beneath an edge at `edge`: 0 above it, 1
// below, smoothed over one device pixel each side, so that outlines stay as
// crisp at scale 2 as at scale 1.
inline float Beneath(const Image& image, float edge, float y) {
    return SmoothStep(edge - image.PixelSpan(), edge + image.PixelSpan(), y);
}

// One value for each device column of a picture, such as the height of a
// ridge, looked up by logical x.
class Columns {
public:
    explicit Columns(const Image& image);

    int Count() const { return static_cast<int>(values_.size()); }
    // The logical x of a column.
    float X(int column) const { return LogicalOf(column, scale_); }
    float& operator[](int column) { return values_[static_cast<std::size_t>(column)]; }
    // The value of the column that holds logical x, the edge column beyond the picture.
    float At(float x) const;

private:
    int scale_;
    std::vector<float> values_;
};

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
Columns Ridgeline(const ValueNoise& noise, const RidgeShape& shape, const Image& image);

// The top edge of a band of conifers standing on `ground`: one y per column.
struct TreeBand {
    float ground;
    float minHeight;
    float maxHeight;
    float spacing;  // mean distance between trunks
};
Columns ConiferSkyline(Scatter& scatter, const ValueNoise& groundNoise, const TreeBand& band,
                       const Image& image);

// Mirrors the picture above `horizon` into the water below it, with ripples,
// tinted towards `water` more and more towards the bottom.
void ReflectInWater(Image& image, int horizon, const ValueNoise& noise, Rgb water, float nearTint,
                    float farTint);

}  // namespace pictures
