/*
 * Paints a sunset over the sea, split at the horizon, y = 400. Sky, clouds and the sun's glow come
 * first, because the reflection pass needs them finished before it fills the water. The glints
 * then work on the reflected water, and boat and gulls come last, so neither is mirrored.
 */
#include "pictures/scenes/scenes.h"

#include <cmath>

#include "pictures/scene_kit.h"

namespace pictures {

Image PaintSunsetSea(std::uint32_t seed, int scale) {
    constexpr float Horizon = 400.0f;
    constexpr float SunX = 480.0f;
    constexpr float SunY = 372.0f;
    Image image(PhotoWidth, PhotoHeight, {}, scale);
    const ValueNoise clouds(seed), waves(seed + 1), glitter(seed + 2);

    PaintSky(image,
             ColourRamp{{0.0f, Hex(0x1B1F4A)},
                        {0.3f, Hex(0x563A7C)},
                        {0.58f, Hex(0xD35F66)},
                        {0.82f, Hex(0xFF9E4A)},
                        {1.0f, Hex(0xFFD98A)}},
             Horizon);
    // Long streaks lit from below by the low sun: golden near it, violet away from it.
    ForEachPixel(image, [&](float x, float y, Rgb under) {
        if (y >= Horizon) return under;
        const float density = CloudDensity(clouds, x, y, 40.0f, 340.0f, 0.45f, 4.0f);
        // 1 at the sun, falling with distance. Dividing x by 1.8 stretches the glow sideways: 468
        // units beside the sun count as 260, which leaves about 0.37.
        const float nearSun = std::exp(-std::hypot((x - SunX) / 1.8f, y - SunY) / 260.0f);
        const float underside = clouds.Fbm(x / 300.0f, (y + 6.0f) / 60.0f, 4);
        const Rgb rim = Mix(Hex(0xFF7B54), Hex(0xFFE2A0), nearSun);
        const Rgb body = Mix(Hex(0x3D2856), Hex(0x8A3F6E), y / Horizon);
        return Mix(under, Mix(body, rim, Clamp01(nearSun * 0.8f + underside * 0.5f)),
                   density * 0.92f);
    });
    AddGlow(image, SunX, SunY, 34.0f, Hex(0xFFF4D6), Hex(0xFF9A3C), 110.0f, 0.55f);

    const ValueNoise mirror(seed + 3);
    ReflectInWater(image, static_cast<int>(Horizon), mirror, Hex(0x1A1E3F), 0.55f, 0.25f);

    // The sun's path: broken glints that widen towards the viewer.
    ForEachPixel(image, [&](float x, float y, Rgb under) {
        if (y < Horizon) return under;
        // 0 at the horizon, 1 at the lower edge. Every size below grows with it, which gives the
        // flat water its perspective.
        const float depth = (y - Horizon) / (PhotoHeight - Horizon);
        const float halfWidth = 30.0f + 190.0f * depth;
        const float across = std::fabs(x - SunX) / halfWidth;
        // halfWidth is no hard border: at that distance the path still keeps about 0.11 of its
        // strength.
        const float path = std::exp(-across * across * 2.2f);
        // Glints measure about 6 by 0.8 units at the horizon and 32 by 4.3 at the lower edge, flat
        // streaks throughout.
        const float crest =
            glitter.Ridged(x / (6.0f + 26.0f * depth), y / (0.8f + 3.5f * depth), 2);
        const float sparkle = SmoothStep(0.55f, 0.9f, crest) * path;
        const float swell = waves.Fbm(x / (60.0f + 200.0f * depth), y / (3.0f + 14.0f * depth), 3);
        const Rgb sea = under * (0.8f + 0.4f * swell);
        return Mix(sea, Hex(0xFFE6A8), sparkle * 0.9f);
    });

    // A sailing boat far out, and a few gulls.
    ForEachPixel(image, [&](float x, float y, Rgb under) {
        const float bx = x - 700.0f;
        // The hull lies between y = 393 and 398 and loses one unit at each end per unit of
        // descent: at 394 it reaches 15 units to either side, at 397 only 12.
        const bool hull = y > Horizon - 7.0f && y < Horizon - 2.0f &&
                          bx > -16.0f + (y - Horizon + 7.0f) && bx < 16.0f - (y - Horizon + 7.0f);
        // A triangle with its tip at y = 358, about 15 units wide at its foot. The half unit left
        // free between it and the jib reads as the mast's gap.
        const bool sail = y > Horizon - 42.0f && y <= Horizon - 8.0f && bx > -1.0f &&
                          bx < (y - (Horizon - 42.0f)) * 0.45f;
        const bool jib = y > Horizon - 36.0f && y <= Horizon - 8.0f && bx < -1.5f &&
                         bx > -(y - (Horizon - 36.0f)) * 0.35f;
        return hull || sail || jib ? Hex(0x2A1A33) : under;
    });
    const float gulls[][3] = {
        {300.0f, 210.0f, 11.0f}, {330.0f, 226.0f, 8.0f}, {352.0f, 200.0f, 7.0f}};
    for (const auto& gull : gulls) {
        const float span = gull[2];
        // Steps through device pixels and converts back for the curve, so the stroke has no holes
        // when scale is above 1.
        for (int x = image.Device(gull[0] - span); x <= image.Device(gull[0] + span); ++x) {
            const float t = std::fabs(image.Logical(x) - gull[0]) / span;
            // t is 0 at the body and 1 at the wing tips. For a span of 11 the wing rises about 4.4
            // units halfway out and ends 1.1 below the body.
            const float wing = gull[1] - span * 0.45f * std::sin(t * 3.14159f) + t * span * 0.1f;
            for (int y = image.Device(wing); y <= image.Device(wing + 1.6f); ++y)
                image.Blend(x, y, Hex(0x2A1A33), 0.85f);
        }
    }
    return image;
}

}  // namespace pictures
