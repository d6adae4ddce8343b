/*
 * Paints clouds, a snowy range, wooded slopes and a line of firs above the shore, mirrors them in
 * the lake, and sets a grassy bank in front. The land is done in one pass that picks the nearest
 * layer covering each pixel. The bank must follow the reflection, which repaints every row from
 * the shore down and would erase it.
 */
#include "pictures/scenes/scenes.h"

#include <cmath>

#include "pictures/scene_kit.h"

namespace pictures {

Image PaintMountainLake(std::uint32_t seed, int scale) {
    constexpr int Shore = 450;
    Image image(PhotoWidth, PhotoHeight, {}, scale);
    const ValueNoise sky(seed), rock(seed + 1), water(seed + 2), ground(seed + 3);
    Scatter scatter(seed);

    PaintSky(image,
             ColourRamp{{0.0f, Hex(0x2C5C9E)},
                        {0.55f, Hex(0x79A9D8)},
                        {0.9f, Hex(0xF2D6B3)},
                        {1.0f, Hex(0xF8E4C4)}},
             Shore);
    ForEachPixel(image, [&](float x, float y, Rgb under) {
        const float cloud = CloudDensity(sky, x, y, 20.0f, 230.0f, 0.42f, 2.2f);
        const Rgb lit = Mix(Hex(0xFFFFFF), Hex(0xFBE3D0), y / 230.0f);
        return Mix(under, Mix(lit, Hex(0xB8C3D8), SmoothStep(0.0f, 1.0f, cloud) * 0.35f),
                   cloud * 0.9f);
    });

    const auto far = Ridgeline(rock, {300.0f, 230.0f, 260.0f, 5, true}, image);
    const auto near = Ridgeline(ground, {Shore + 60.0f, 250.0f, 280.0f, 4, false}, image);
    // The firs share the ground noise with the near ridge and the bank, so a change to its seed
    // reshapes all three.
    const auto trees = ConiferSkyline(scatter, ground, {Shore + 2.0f, 14.0f, 34.0f, 9.0f}, image);
    const Rgb haze = Hex(0xC9D6E6);
    ForEachPixel(image, [&](float x, float y, Rgb under) {
        if (y >= Shore) return under;
        // The tests go from the nearest layer to the farthest and the first hit wins; in another
        // order the mountains would cover the woods.
        if (y >= trees.At(x))
            return Mix(Hex(0x18301F), Hex(0x0E1E16), SmoothStep(trees.At(x), Shore, y));
        if (y >= near.At(x)) {
            // Wooded slopes: dense crowns, lit from the left, darker towards the shore.
            const float crowns = ground.Fbm(x / 5.0f, y / 7.0f, 3);
            const float slope = ground.Fbm(x / 120.0f, y / 60.0f, 3);
            const Rgb wood =
                Mix(Hex(0x1F4A2C), Hex(0x5C8C45), Clamp01(crowns * 0.6f + slope * 0.6f - 0.2f));
            // Haze is 0 at the shore and grows to 30 % at the top of the slope, which is farther
            // away.
            return Mix(wood, haze, 0.3f * SmoothStep(Shore, near.At(x), y));
        }
        if (y >= far.At(x)) {
            // Light from the left: faces whose noise falls away to the right are lit.
            const float here = rock.Ridged(x / 70.0f, y / 70.0f, 5);
            // Comparing with a point 3 pixels to the right gives the slope of the rock. A drop of
            // 0.05 raises light from 0.55 to the full 1.
            const float right = rock.Ridged((x + 3.0f) / 70.0f, y / 70.0f, 5);
            const float light = Clamp01(0.55f + (here - right) * 9.0f);
            // The snow line follows the crest, from 70 pixels below it to about 160 where the
            // noise is high.
            const float snowLine = far.At(x) + 70.0f + 90.0f * rock.Fbm(x / 90.0f, 2.0f, 3);
            // Low noise makes a point count as up to 40 pixels lower, so snow breaks up along the
            // relief instead of ending in an even line.
            const float snow =
                SmoothStep(snowLine + 12.0f, snowLine - 12.0f, y + 40.0f * (1.0f - here));
            const Rgb stone = Mix(Hex(0x3E4258), Hex(0xB39E92), light);
            const Rgb ice = Mix(Hex(0xA9BEDD), Hex(0xFFFFFF), light);
            const Rgb face = Mix(stone, ice, snow);
            // Haze on the range goes the other way, from 10 % at the crest to 40 % near the shore,
            // as if mist lay in the valley.
            return Mix(face, haze, 0.3f * SmoothStep(far.At(x), Shore, y) + 0.1f);
        }
        return under;
    });

    ReflectInWater(image, Shore, water, Hex(0x1F4D68), 0.5f, 0.2f);

    // A grassy bank with pebbles in the foreground.
    const auto bank = Ridgeline(ground, {640.0f, 90.0f, 420.0f, 4, false}, image);
    ForEachPixel(image, [&](float x, float y, Rgb under) {
        // With noise at 0.5 the bank begins at 640 - 45 + 25 = 620, well below the shore.
        const float top = bank.At(x) + 25.0f;
        if (y < top - 1.0f) return under;
        const float grass = ground.Fbm(x / 3.0f, y / 14.0f, 3);
        // The light green of the blades fades within 40 pixels of the bank's top; the added 0.1
        // keeps the rest from going fully dark.
        const Rgb colour =
            Mix(Hex(0x35582A), Hex(0x87A852), grass * SmoothStep(top + 40.0f, top, y) + 0.1f);
        return Mix(under, colour, Beneath(image, top, y));
    });
    return image;
}

}  // namespace pictures
