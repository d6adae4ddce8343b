/*
 * Paints a coast from back to front: sky and clouds, the sea, four headlands, and a beach in the
 * near corner. Each pass blends over the previous ones, so the headlands are listed from far to
 * near and each gets its surf before the next one is drawn, letting a nearer cliff cover it.
 * Distance shows as haze on the cliffs and as finer, calmer waves towards the horizon.
 */
#include "pictures/scenes/scenes.h"

#include <cmath>
#include <vector>

#include "pictures/scene_kit.h"

namespace pictures {

Image PaintChalkCliffs(std::uint32_t seed, int scale) {
    constexpr float Sea = 330.0f;
    Image image(PhotoWidth, PhotoHeight, {}, scale);
    const ValueNoise sky(seed), chalk(seed + 1), sea(seed + 2), grass(seed + 3);

    PaintSky(image, ColourRamp{{0.0f, Hex(0x2A6FC4)}, {0.7f, Hex(0x8BC0EA)}, {1.0f, Hex(0xE2F0F8)}},
             Sea);
    ForEachPixel(image, [&](float x, float y, Rgb under) {
        const float puff = CloudDensity(sky, x, y, 15.0f, 220.0f, 0.42f, 2.5f);
        const Rgb cloud = Mix(Hex(0xFFFFFF), Hex(0xB7C4D6), SmoothStep(40.0f, 220.0f, y) * 0.5f);
        return Mix(under, cloud, puff);
    });

    // The sea: deep blue far out, turquoise in the shallows.
    ForEachPixel(image, [&](float x, float y, Rgb under) {
        if (y < Sea) return under;
        // 0 at the horizon and 1 at the bottom edge; it drives the water colour and the size of
        // the waves.
        const float depth = (y - Sea) / (PhotoHeight - Sea);
        const Rgb water = Mix(Hex(0x1F5F93), Hex(0x2DB3AE), SmoothStep(0.1f, 1.0f, depth));
        // The waves widen with depth for perspective: the divisors go from 40 by 2 at the horizon
        // to 200 by 12 at the bottom.
        const float swell = sea.Fbm(x / (40.0f + 160.0f * depth), y / (2.0f + 10.0f * depth), 4);
        // Multiplying by depth removes white crests at the horizon, where they would read as
        // specks.
        const float crest = SmoothStep(0.66f, 0.78f, swell) * depth;
        return Mix(water * (0.85f + 0.3f * swell), Hex(0xF2FAFA), crest * 0.6f);
    });

    // Headlands one behind the other along the coast, the nearest on the right.
    struct Headland {
        float start;   // where the cliff meets the sea on its left
        float height;  // cliff height at its highest
        float haze;
    };
    const Headland headlands[] = {{80.0f, 40.0f, 0.55f},
                                  {250.0f, 70.0f, 0.35f},
                                  {430.0f, 120.0f, 0.15f},
                                  {560.0f, 260.0f, 0.0f}};
    for (const Headland& land : headlands) {
        // Taller headlands stand lower in the picture and so look nearer: height 40 has its base
        // at 330, height 120 at 406 and height 260 at 539.
        const float base = Sea + (land.height - 40.0f) * 0.95f;
        ForEachPixel(image, [&](float x, float y, Rgb under) {
            if (x < land.start) return under;
            // The cliff climbs from sea level at its left end to full height over 1.2 times that
            // height.
            const float rise = SmoothStep(land.start, land.start + land.height * 1.2f, x);
            // Varies the top between 60 % and 100 % of the height; start shifts the wave so that
            // the headlands do not roll in step.
            const float roll = 0.8f + 0.2f * std::sin(x / (land.height * 0.9f) + land.start);
            const float top = base - land.height * rise * roll;
            const float foot = base + 2.0f;
            if (y < top - 1.0f || y > foot) return under;
            // 0 at the top of the cliff and 1 at its foot, used to stain the lowest quarter.
            const float below = (y - top) / std::max(1.0f, foot - top);
            const Rgb turf = Mix(Hex(0x4E8F36), Hex(0x8DBE55), grass.Fbm(x / 25.0f, y / 6.0f, 3));
            const float streak = chalk.Fbm(x / 3.0f, y / 60.0f, 4);
            // Narrow upright noise gives the chalk its streaks, and the face brightens towards the
            // right, away from the cliff's left end.
            const float face = Clamp01(0.55f + 0.6f * (streak - 0.5f) +
                                       0.35f * (x - land.start) / (land.height * 3.0f));
            Rgb rock = Mix(Hex(0xB9B4A8), Hex(0xFBF8EE), face);
            // Taking off just 0.3 of top makes the layers follow the skyline loosely instead of
            // running parallel to it. The noise term, which depends on x alone, bends them
            // further.
            const float band = std::sin((y - top * 0.3f) / (2.0f + land.height * 0.02f) +
                                        4.0f * chalk.Fbm(x / 80.0f, 5.0f, 2));
            rock = rock * (1.0f - 0.06f * SmoothStep(0.85f, 1.0f, band));
            rock = Mix(rock, Hex(0x9C8F7A), SmoothStep(0.75f, 1.0f, below) * 0.5f);
            // The turf is thicker on nearer cliffs: 5.6 pixels at height 40, 14.4 at height 260.
            const float turfDepth = 4.0f + land.height * 0.04f;
            Rgb colour = y - top < turfDepth ? turf : rock;
            // Haze comes after turf and rock are chosen, so it pales both alike.
            colour = Mix(colour, Hex(0xD9E8F2), land.haze);
            return Mix(under, colour, Beneath(image, top, y));
        });
        // Surf at the foot of the cliff.
        ForEachPixel(image, [&](float x, float y, Rgb under) {
            const float reach = 2.0f + land.height * 0.05f * sea.Fbm(x / 30.0f, 1.0f, 2);
            if (x < land.start || y < base || y > base + reach + 1.0f) return under;
            // The limits are reversed, so froth is strongest at the base and gone at the outer
            // reach. It starts at base while the cliff is painted to base + 2, so the two overlap
            // without a gap.
            const float froth = SmoothStep(base + reach + 1.0f, base, y) *
                                (0.6f + 0.4f * sea.Fbm(x / 4.0f, y / 2.0f, 2));
            return Mix(under, Hex(0xF4FBFB), froth * (1.0f - land.haze));
        });
    }

    // A pebble beach in the near left corner.
    const auto beach = Ridgeline(sea, {690.0f, 110.0f, 380.0f, 3, false}, image);
    ForEachPixel(image, [&](float x, float y, Rgb under) {
        // The added slope sinks the beach towards the right. With noise at 0.5 the edge is at 635
        // on the left and leaves the 660 high picture near x = 139, which confines the beach to
        // the corner.
        const float edge = beach.At(x) + x * 0.18f;
        if (y < edge - 3.0f) return under;
        const float pebble = chalk.Value(x / 2.5f, y / 2.0f);
        const Rgb shingle = Mix(Hex(0xA89A84), Hex(0xE8DFCC), pebble);
        // White at the waterline, fading out within 4 pixels of the shingle.
        const float foam = SmoothStep(edge + 4.0f, edge - 2.0f, y);
        return Mix(under, Mix(shingle, Hex(0xFFFFFF), foam * 0.8f),
                   SmoothStep(edge - 3.0f, edge, y));
    });
    return image;
}

}  // namespace pictures
