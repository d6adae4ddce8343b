/*
 * Paints a night sky with stars and two aurora curtains over a dark shore, then mirrors it in a
 * lake. The sky layers add or blend light onto what is beneath, the shore covers them, and the
 * reflection comes last because it copies the finished rows above the lake. One scatter serves the
 * stars first and the firs afterwards, so a change in the number of draws per star also moves the
 * firs.
 */
#include "pictures/scenes/scenes.h"

#include <cmath>
#include <vector>

#include "pictures/scene_kit.h"

namespace pictures {

Image PaintAurora(std::uint32_t seed, int scale) {
    constexpr int Lake = 500;
    Image image(PhotoWidth, PhotoHeight, {}, scale);
    const ValueNoise veil(seed), rays(seed + 1), band(seed + 2), land(seed + 3), water(seed + 4);
    Scatter scatter(seed);

    PaintSky(image,
             ColourRamp{{0.0f, Hex(0x03061A)}, {0.55f, Hex(0x0A1A3A)}, {1.0f, Hex(0x173D5C)}},
             Lake);

    // The Milky Way: a faint diagonal haze of dust.
    ForEachPixel(image, [&](float x, float y, Rgb under) {
        // Distance from a slanting line, in units of 110 pixels. The line meets the top of the
        // picture near x = 693, and the haze falls to 1 / e one unit away from it.
        const float d = std::fabs((x - 960.0f) * 0.45f + (y - 0.0f) * 0.9f + 120.0f) / 110.0f;
        const float dust = band.Fbm(x / 70.0f, y / 70.0f, 5);
        return under + Hex(0x3B4470) * (std::exp(-d * d) * (0.25f + 0.5f * dust));
    });
    for (int i = 0; i < 1600; ++i) {
        const int x = static_cast<int>(scatter.Uniform(0.0f, PhotoWidth));
        const int y = static_cast<int>(scatter.Uniform(0.0f, Lake - 20.0f));
        // Cubing makes most stars faint: a draw of 0.5 becomes 0.125. Passing 0.45, which earns a
        // star its four-armed sparkle, takes a draw above about 0.77.
        const float bright = std::pow(scatter.Uniform(0.05f, 1.0f), 3.0f);
        const Rgb tint = Mix(Hex(0xBFD4FF), Hex(0xFFE9C8), scatter.Uniform(0.0f, 1.0f));
        image.BlendLogical(x, y, tint, 0.35f + 0.65f * bright);
        // Keeps the arms inside the picture. The lower arm needs no test, as y stays below Lake -
        // 20.
        if (bright > 0.45f && x > 0 && y > 0 && x + 1 < PhotoWidth) {
            image.BlendLogical(x - 1, y, tint, bright * 0.35f);
            image.BlendLogical(x + 1, y, tint, bright * 0.35f);
            image.BlendLogical(x, y - 1, tint, bright * 0.35f);
            image.BlendLogical(x, y + 1, tint, bright * 0.35f);
        }
    }

    // Two curtains: a bright green lower edge with rays that fade upwards into violet.
    const ColourRamp curtain{{0.0f, Hex(0x3CFF9E)},
                             {0.35f, Hex(0x1FD38A)},
                             {0.7f, Hex(0x3A7BD5)},
                             {1.0f, Hex(0xA04CE0)}};
    const float curtains[][3] = {{330.0f, 150.0f, 1.0f}, {230.0f, 110.0f, 0.6f}};
    for (const auto& c : curtains) {
        const float base = c[0], swing = c[1], strength = c[2];
        ForEachPixel(image, [&](float x, float y, Rgb under) {
            // Noise of 0.5 puts the edge at base. Adding base to the lookup gives the two curtains
            // different stretches of the same noise.
            const float edge = base + swing * (veil.Fbm(x / 420.0f + base, 2.0f, 3) - 0.5f) * 2.0f;
            const float above = edge - y;
            if (above < -40.0f) return under;
            const float reach = 150.0f + 120.0f * veil.Fbm(x / 200.0f, base, 2);
            const float height = Clamp01(above / reach);
            // The noise changes quickly in x and slowly in y, which draws it out into upright
            // rays.
            const float ray = 0.45f + 0.55f * rays.Fbm(x / 7.0f + edge * 0.02f, y / 400.0f, 3);
            // Light sets in softly from 40 pixels below the edge, the same limit as the early
            // return, so no seam shows. Above the edge it decays, to about 11 % at a height of
            // reach.
            const float glow =
                SmoothStep(-40.0f, 6.0f, above) * std::exp(-std::max(0.0f, above) / reach * 2.2f);
            return under + curtain.At(height) * (glow * ray * strength * 0.85f);
        });
    }

    // Black hills and firs along the far shore.
    const auto hills = Ridgeline(land, {Lake - 8.0f, 70.0f, 300.0f, 4, false}, image);
    const auto firs = ConiferSkyline(scatter, land, {Lake + 1.0f, 12.0f, 40.0f, 10.0f}, image);
    ForEachPixel(image, [&](float x, float y, Rgb under) {
        if (y >= Lake) return under;
        // The smaller y is the higher outline, so hills and firs merge into one silhouette.
        const float edge = std::min(hills.At(x), firs.At(x));
        return Mix(under, Hex(0x050A12), Beneath(image, edge, y));
    });
    ReflectInWater(image, Lake, water, Hex(0x040914), 0.45f, 0.2f);
    return image;
}

}  // namespace pictures
