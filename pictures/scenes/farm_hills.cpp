/*
 * Paints a summer sky and then four hills from far to near, each covered with a patchwork of
 * fields and topped by a few round trees. A hill's fields are laid out in coordinates measured
 * from its own crest, so they bend with the ground. Trees are drawn before the next hill, which
 * can therefore hide them, and haze thins from the farthest hill to none on the nearest.
 */
#include "pictures/scenes/scenes.h"

#include <cmath>
#include <vector>

#include "pictures/scene_kit.h"

namespace pictures {
namespace {

// Crops in summer: meadow, young wheat, ripe wheat, rape, ploughed earth.
const Rgb Crops[] = {Hex(0x6FA83A), Hex(0x9CC24E), Hex(0xE3C25A), Hex(0xF2E04A),
                     Hex(0x8A6A45), Hex(0x4F8F34), Hex(0xC9D27A)};

}  // namespace

Image PaintFarmHills(std::uint32_t seed, int scale) {
    Image image(PhotoWidth, PhotoHeight, {}, scale);
    const ValueNoise sky(seed), warp(seed + 1), texture(seed + 2);
    Scatter scatter(seed);

    PaintSky(image, ColourRamp{{0.0f, Hex(0x2F78CF)}, {0.7f, Hex(0x8CC3EE)}, {1.0f, Hex(0xD7ECF8)}},
             300.0f);
    ForEachPixel(image, [&](float x, float y, Rgb under) {
        const float puff = CloudDensity(sky, x, y, 20.0f, 260.0f, 0.5f, 1.4f);
        // Samples the cloud noise 18 pixels higher up, with nearly the same stretch as the
        // density, so a point with thick cloud above it is shaded as an underside.
        const float belly = sky.Fbm(x / 150.0f * 0.7f, (y - 18.0f) / 150.0f, 6);
        const Rgb cloud = Mix(Hex(0xFFFFFF), Hex(0xA9B8CC), SmoothStep(0.45f, 0.75f, belly) * 0.8f);
        return Mix(under, cloud, puff);
    });

    struct Hill {
        RidgeShape shape;
        float cell;  // field size near the crest
        float haze;
    };
    const Hill hills[] = {
        {{300.0f, 60.0f, 300.0f, 3, false}, 26.0f, 0.45f},
        {{370.0f, 90.0f, 360.0f, 3, false}, 40.0f, 0.25f},
        {{450.0f, 110.0f, 420.0f, 3, false}, 60.0f, 0.1f},
        {{560.0f, 130.0f, 500.0f, 3, false}, 95.0f, 0.0f},
    };
    const Rgb haze = Hex(0xCFE3EE);
    std::uint32_t hillSeed = seed + 20;
    for (const Hill& hill : hills) {
        // The increment gives each hill its own shape. The field choice below reads hillSeed after
        // it, so the crops differ from hill to hill too.
        const ValueNoise shapeNoise(hillSeed++);
        const Columns crest = Ridgeline(shapeNoise, hill.shape, image);
        ForEachPixel(image, [&](float x, float y, Rgb under) {
            const float top = crest.At(x);
            if (y < top - 1.0f) return under;
            // Fields follow the hill: rows run along the crest, getting taller downhill.
            const float depth = y - top;
            // Noise shifts x by about 30 pixels either way, so that the sides of the fields are
            // not ruler straight.
            const float u = x + 60.0f * (warp.Fbm(x / 200.0f, depth / 80.0f, 2) - 0.5f);
            const float v = depth * (1.0f + depth / 300.0f);
            const float cellH = hill.cell * 0.6f;
            // At depth 150, v is 225; with cell 40 the rows are 24 high in v, which puts the point
            // in row 9.
            const float row = std::floor(v / cellH);
            // The width depends on the row number alone, so it is constant along a row. With cell
            // 40 and noise 0.5 it is 100.
            const float cellW = hill.cell * (1.4f + 2.2f * warp.Value(row * 5.1f, 7.7f));
            // Offsets each row against the next, so that side hedges do not line up down the hill.
            const float shift = row * 37.0f;
            const float col = std::floor((u + shift) / cellW);
            // Row and column are whole numbers, so a whole field gets one crop. The large factor
            // makes neighbours differ: 0.5003 becomes 3502, and modulo 7 that is crop 2. The 7
            // must match the length of Crops.
            const auto pick = static_cast<std::uint32_t>(
                                  warp.Value(col * 7.3f, row * 3.1f + hillSeed) * 7000.0f) %
                              7;
            Rgb colour = Crops[pick];
            // Position within the field, from 0 to 1 in both directions.
            const float fu = (u + shift) / cellW - col, fv = v / cellH - row;
            if (pick == 2 || pick == 4)  // furrows and tramlines
                colour =
                    colour * (0.92f + 0.08f * std::sin((fu * cellW - fv * cellH * 0.5f) * 0.8f));
            colour = colour * (0.9f + 0.2f * texture.Fbm(x / 6.0f, y / 6.0f, 2));
            // Distance to the nearest side of the field, turned from a fraction into approximate
            // pixels by the shorter side.
            const float hedge = std::min({fu, 1.0f - fu, fv, 1.0f - fv}) * std::min(cellW, cellH);
            colour =
                Mix(Hex(0x2F5A22), colour, SmoothStep(0.6f, 2.2f, hedge * (1.0f + depth / 200.0f)));
            // Sun from the upper left: the crest is brightest, the foot of each hill dimmer.
            colour = colour * (1.08f - 0.25f * SmoothStep(0.0f, 140.0f, depth));
            // Haze follows the crop, hedge and sunlight steps so that it mutes them together.
            colour = Mix(colour, haze, hill.haze);
            return Mix(under, colour, Beneath(image, top, y));
        });
        // Round trees along the crest.
        for (int i = 0; i < 7; ++i) {
            const float tx = scatter.Uniform(20.0f, PhotoWidth - 20.0f);
            const float radius = hill.cell * 0.18f + scatter.Uniform(0.0f, 3.0f);
            // The tree's foot sits slightly below the crest, so it does not seem to float.
            const float ty = crest.At(tx) + radius * 0.2f;
            const Rgb leaves = Mix(Hex(0x2E6B2A), haze, hill.haze);
            // The box spans the crown, whose centre is 1.3 radii above ty and whose half height is
            // 1.2 radii.
            for (int y = image.Device(ty - 2.5f * radius); y <= image.Device(ty); ++y)
                for (int x = image.Device(tx - radius - 1.0f);
                     x <= image.Device(tx + radius + 1.0f); ++x) {
                    const float fx = image.Logical(x);
                    // Scaled so that the outline of the oval is at distance 1, whatever the tree's
                    // size.
                    const float d =
                        std::hypot((fx - tx) / radius,
                                   (image.Logical(y) - (ty - 1.3f * radius)) / (1.2f * radius));
                    const float lit = Clamp01(0.5f - (fx - tx) / radius * 0.4f);
                    // The box can leave the picture: a trunk stands 20 pixels from the side at the
                    // nearest, while the largest radius plus margin is about 21.
                    if (x >= 0 && x < image.Width() && y >= 0)
                        image.Blend(x, y, leaves * (0.8f + 0.4f * lit),
                                    SmoothStep(1.05f, 0.95f, d));
                }
        }
    }
    return image;
}

}  // namespace pictures
