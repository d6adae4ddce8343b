/*
 * Builds depth out of five overlapping rows of firs, painted from far to near over a pale sky and
 * a low sun, with fog thickening at the foot of each row. Sunbeams are added last so that they lie
 * over the trees. The rows draw from one scatter in turn, so changing the trees of one row also
 * changes the rows in front of it.
 */
#include "pictures/scenes/scenes.h"

#include <cmath>
#include <vector>

#include "pictures/scene_kit.h"

namespace pictures {

Image PaintMistyForest(std::uint32_t seed, int scale) {
    Image image(PhotoWidth, PhotoHeight, {}, scale);
    const ValueNoise mist(seed), ground(seed + 1);
    Scatter scatter(seed);

    PaintSky(image, ColourRamp{{0.0f, Hex(0x9CC3C9)}, {0.5f, Hex(0xE3E6CF)}, {1.0f, Hex(0xF6E7C4)}},
             420.0f);
    AddGlow(image, 250.0f, 120.0f, 26.0f, Hex(0xFFFFFF), Hex(0xFFE9B0), 120.0f, 0.35f);

    // Rows of firs from far to near; each row darker and sharper, with mist
    // pooling at its foot.
    struct Row {
        TreeBand band;
        Rgb colour;
    };
    const Row rows[] = {
        {{330.0f, 40.0f, 90.0f, 14.0f}, Hex(0xA9C4BA)},
        {{400.0f, 60.0f, 130.0f, 18.0f}, Hex(0x7FA596)},
        {{480.0f, 90.0f, 170.0f, 24.0f}, Hex(0x4E7C68)},
        {{580.0f, 130.0f, 240.0f, 34.0f}, Hex(0x2B5443)},
        {{700.0f, 220.0f, 380.0f, 55.0f}, Hex(0x14302A)},
    };
    const Rgb fog = Hex(0xE8EBDD);
    for (const Row& row : rows) {
        const Columns top = ConiferSkyline(scatter, ground, row.band, image);
        ForEachPixel(image, [&](float x, float y, Rgb under) {
            const float edge = top.At(x);
            // The pixel of margin above the edge leaves room for the soft outline that Beneath
            // blends in below.
            if (y < edge - 1.0f) return under;
            const float texture = ground.Fbm(x / 5.0f, y / 9.0f, 2);
            const Rgb needles = row.colour * (0.88f + 0.24f * texture);
            const float drift = mist.Fbm(x / 260.0f, y / 40.0f, 4);
            // Fog begins 90 % of the tallest tree's height above the ground: for ground 480 and
            // height 170 it builds up from 327 to 480.
            const float foot =
                SmoothStep(row.band.ground - row.band.maxHeight * 0.9f, row.band.ground, y);
            const float veil = Clamp01(foot * (0.45f + 0.6f * drift));
            // The nearest row, with its ground at 700, takes just 35 % of the fog and stays dark.
            const Rgb colour = Mix(needles, fog, veil * (row.band.ground < 650.0f ? 1.0f : 0.35f));
            return Mix(under, colour, Beneath(image, edge, y));
        });
    }

    // Sunbeams slanting through the mist from the upper left.
    ForEachPixel(image, [&](float x, float y, Rgb under) {
        // Rotated coordinates with the sun's centre as origin: across measures sideways from a
        // beam, along down its length. The point (310, 200) has across 0 and along 100, so it lies
        // on the middle line.
        const float across = (x - 250.0f) * 0.8f - (y - 120.0f) * 0.6f;
        const float along = (x - 250.0f) * 0.6f + (y - 120.0f) * 0.8f;
        if (along < 0.0f) return under;
        // Reading the noise by across alone keeps its value constant along a beam, which makes the
        // streaks straight.
        const float beam = SmoothStep(0.5f, 0.85f, mist.Fbm(across / 34.0f, 3.0f, 3));
        // Beams fade in over the first 80 pixels so they do not start abruptly at the sun, then
        // weaken by a factor of e every 520.
        const float fade = std::exp(-along / 520.0f) * SmoothStep(0.0f, 80.0f, along);
        return under + Hex(0xFFF1C2) * (beam * fade * 0.14f);
    });
    return image;
}

}  // namespace pictures
