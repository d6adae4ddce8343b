/*
 * Supplies the pieces a landscape is assembled from: some functions write straight into the Image,
 * others return an outline or a density that the caller turns into colour. Outlines have one entry
 * per device column but hold logical y values, so callers look them up by logical x. Painting goes
 * over what the image already holds, so the order of calls is the order of layers: PaintSky
 * overwrites whole rows and goes first, while ReflectInWater copies finished rows and must follow
 * whatever is to be mirrored.
 */
#include "pictures/scene_kit.h"

#include <algorithm>
#include <cmath>

namespace pictures {

Columns::Columns(const Image& image)
    : scale_(image.Scale()), values_(static_cast<std::size_t>(image.Width())) {}

float Columns::At(float x) const {
    // Clamping lets callers ask slightly outside the picture. It needs at least one column, since
    // with none the upper bound would be -1, below the lower one.
    return values_[static_cast<std::size_t>(std::clamp(DeviceOf(x, scale_), 0, Count() - 1))];
}

void PaintSky(Image& image, const ColourRamp& ramp, float horizon) {
    for (int y = 0; y < image.Height(); ++y) {
        // The colour depends on y alone, so one ramp lookup serves the whole row. Rows below the
        // horizon are painted too, with a position above 1.
        const Rgb colour = ramp.At(image.Logical(y) / horizon);
        for (int x = 0; x < image.Width(); ++x) image.Set(x, y, colour);
    }
}

void AddGlow(Image& image, float cx, float cy, float radius, Rgb core, Rgb halo, float reach,
             float haloStrength) {
    ForEachPixel(image, [&](float x, float y, Rgb under) {
        const float d = std::hypot(x - cx, y - cy);
        // The limits run from outside to inside, so the weight is 1 in the disc and 0 beyond it,
        // with a soft rim one pixel span to each side.
        const float disc = SmoothStep(radius + image.PixelSpan(), radius - image.PixelSpan(), d);
        // Inside the disc the exponent stays 0 and the halo has full strength. With radius 22,
        // reach 70 and strength 0.5, a point 92 from the centre gets 0.5 / e, about 0.18.
        const float glow = haloStrength * std::exp(-std::max(0.0f, d - radius) / reach);
        return Mix(under + halo * glow, core, disc);
    });
}

float CloudDensity(const ValueNoise& noise, float x, float y, float top, float bottom,
                   float coverage, float stretch) {
    if (y < top || y > bottom) return 0.0f;
    // Fades the cloud in over the first 30 % of the band and out over the last 30 %. From 20 to
    // 260 the full weight lies between 92 and 188.
    const float band = SmoothStep(top, top + (bottom - top) * 0.3f, y) *
                       SmoothStep(bottom, bottom - (bottom - top) * 0.3f, y);
    const float n = noise.Fbm(x / (150.0f * stretch), y / 150.0f, 6);
    // More coverage lowers the threshold: 0.42 starts clouds at 0.58 and makes them solid at 0.76.
    // At the band's rims the noise counts for just 55 %, so it would have to pass 1.05 there to
    // show.
    return SmoothStep(1.0f - coverage, 1.0f - coverage + 0.18f, n * (0.55f + 0.45f * band));
}

Columns Ridgeline(const ValueNoise& noise, const RidgeShape& shape, const Image& image) {
    Columns line(image);
    for (int column = 0; column < line.Count(); ++column) {
        const float u = line.X(column) / shape.scale;
        const float lift = shape.sharp ? noise.Ridged(u, 3.7f, shape.octaves, 0.45f)
                                       : noise.Fbm(u, shape.octaves, 0.45f);
        // y grows downwards, so lift is subtracted: the line lies at base where the noise is 0 and
        // rises from there. Base 300, amplitude 60 and lift 0.5 give 270.
        line[column] = shape.base - shape.amplitude * lift;
    }
    return line;
}

Columns ConiferSkyline(Scatter& scatter, const ValueNoise& groundNoise, const TreeBand& band,
                       const Image& image) {
    Columns line(image);
    const int scale = image.Scale();
    const auto width = static_cast<float>(image.LogicalWidth());
    // The bare, uneven ground is laid down first, so that gaps between trees still have an edge.
    for (int column = 0; column < line.Count(); ++column)
        line[column] =
            band.ground - 0.25f * band.minHeight * groundNoise.Fbm(line.X(column) / 90.0f, 3);

    // Trees overlap, so the outline is the highest of the crowns at each column.
    for (float trunk = -band.spacing; trunk < width + band.spacing;
         trunk += band.spacing * scatter.Uniform(0.5f, 1.3f)) {
        // Each tree takes three draws here and a fourth for the step to the next trunk. The
        // caller's scatter moves on with them, so an added or reordered draw changes the trees
        // after it and whatever the caller scatters later.
        const float height = scatter.Uniform(band.minHeight, band.maxHeight);
        const float halfBase = height * scatter.Uniform(0.16f, 0.24f);
        const float tiers = std::round(scatter.Uniform(4.0f, 7.0f));
        // The same formula as the ground line above, so that a tree stands on it.
        const float foot = band.ground - 0.25f * band.minHeight * groundNoise.Fbm(trunk / 90.0f, 3);
        const float top = foot - height;
        // One logical pixel of margin on each side absorbs rounding; the offset test below drops
        // columns outside the crown.
        const int from = std::max(0, DeviceOf(trunk - halfBase, scale) - scale);
        const int to = std::min(line.Count() - 1, DeviceOf(trunk + halfBase, scale) + scale);
        for (int column = from; column <= to; ++column) {
            const float offset = std::fabs(line.X(column) - trunk) / halfBase;
            if (offset >= 1.0f) continue;
            // Layered boughs: each tier flares out and is drawn back at its top.
            const float depth = offset * tiers;
            // Runs from 0 to 1 within a tier and then drops back, which notches the outline. With
            // 5 tiers, offset just under 0.6 puts the crown 0.6 of the height below the tip, and
            // just past it about 0.49.
            const float tierFraction = depth - std::floor(depth);
            const float crown = top + height * (offset * 0.82f + 0.18f * tierFraction * offset);
            float& edge = line[column];
            edge = std::min(edge, crown);
        }
    }
    return line;
}

void ReflectInWater(Image& image, int horizon, const ValueNoise& noise, Rgb water, float nearTint,
                    float farTint) {
    const int scale = image.Scale();
    const int height = image.Height();
    const int width = image.Width();
    const int surface = horizon * scale;
    const Image above = image;
    for (int y = surface; y < height; ++y) {
        // 0 at the waterline and just under 1 in the last row. The divisor cannot be 0, because
        // the loop does not run when there are no water rows.
        const float depth = static_cast<float>(y - surface) / static_cast<float>(height - surface);
        const float fy = image.Logical(y);
        for (int x = 0; x < width; ++x) {
            const float fx = image.Logical(x);
            // Ripples grow towards the viewer, as perspective stretches the waves.
            const float ripple =
                (noise.Fbm(fx / (30.0f + 90.0f * depth), fy / (1.5f + 6.0f * depth), 3) - 0.5f);
            const int sx =
                std::clamp(image.Device(fx + ripple * (2.0f + 10.0f * depth)), 0, width - 1);
            // Row 900 mirrors row 899 and row 910 mirrors 889 when the surface is at 900. The
            // ripple is in logical pixels, hence the factor scale, and the clamp keeps the source
            // above the waterline when a ripple would push it across.
            const int sy =
                std::clamp(2 * surface - y - 1 +
                               static_cast<int>(ripple * 10.0f * depth * static_cast<float>(scale)),
                           0, surface - 1);
            const float tint = Lerp(farTint, nearTint, depth);
            // Bands of wind-ruffled water catch more of the sky.
            const float ruffle =
                SmoothStep(0.6f, 0.75f, noise.Fbm(fx / 420.0f, fy / (4.0f + 20.0f * depth), 2));
            const Rgb colour = Mix(above.At(sx, sy) * 0.92f, water, tint);
            image.Set(x, y, colour * (1.0f + 0.12f * ruffle));
        }
    }
}

}  // namespace pictures
