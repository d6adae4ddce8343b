/*
 * Paints a mountain view from back to front: sky, a snowy peak, valley mist, then far conifers, a
 * meadow and near conifers. Each pass blends over the colour the earlier ones left, so swapping
 * two passes changes what hides what. Heights are y values that grow downwards, so a smaller
 * number is higher in the picture.
 */
#include "pictures/scenes/scenes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "pictures/scene_kit.h"

namespace pictures {

Image PaintSnowyPeak(std::uint32_t seed, int scale) {
    Image image(PhotoWidth, PhotoHeight, {}, scale);
    const ValueNoise rock(seed), outline(seed + 1), ground(seed + 2), mist(seed + 3);
    Scatter scatter(seed);

    PaintSky(image, ColourRamp{{0.0f, Hex(0x0E3F8C)}, {0.6f, Hex(0x3E86D0)}, {1.0f, Hex(0xBFDDF3)}},
             480.0f);

    // One great peak with a shoulder on each side.
    Columns crest(image);
    for (int column = 0; column < crest.Count(); ++column) {
        const float fx = crest.X(column);
        // The smaller y of the two slopes shows. At x = 190 the main slope lies near 437 and the
        // shoulder at 250, so the shoulder forms the outline there; at x = 540 the summit's 90
        // wins.
        const float main = 90.0f + std::pow(std::fabs(fx - 540.0f), 1.08f) * 0.62f;
        const float shoulder = 250.0f + std::fabs(fx - 190.0f) * 0.55f;
        const float rough = 55.0f * (outline.Ridged(fx / 110.0f, 1.0f, 5) - 0.4f);
        crest[column] = std::min(main, shoulder) - rough;
    }
    ForEachPixel(image, [&](float x, float y, Rgb under) {
        const float top = crest.At(x);
        // Stops one unit above the crest, not at it, so that the Beneath blend below still decides
        // the rows along the edge.
        if (y < top - 1.0f) return under;
        // Light from the left: the west face is sunlit, the east face in blue shade,
        // and rock ribs break through where the snow cannot hold.
        const float warp = 50.0f * rock.Fbm(x / 150.0f, y / 150.0f, 3);
        const float here = rock.Ridged((x + warp) / 70.0f, (y + warp) / 95.0f, 6);
        // The same noise two units to the right, with the same warp: the difference stands for the
        // slope. Times 6, a difference of 0.05 shifts the light by 0.3.
        const float right = rock.Ridged((x + warp + 2.0f) / 70.0f, (y + warp) / 95.0f, 6);
        // The border between light and shade is centred on x = 540 at the crest and moves right by
        // 0.4 per unit of descent: 100 units down it is centred on x = 580.
        const float side = SmoothStep(-25.0f, 25.0f, 540.0f - x + (y - top) * 0.4f);
        const float light = Clamp01(0.2f + 0.6f * side + (here - right) * 6.0f);
        const float below = y - top;
        const float ribs = rock.Ridged((x + warp) / 22.0f, y / 45.0f, 3);
        // The bonus near the crest fades out 120 units down, while the last term thins the snow
        // steadily. With here and ribs both 0.5 the sum is 0.745 at the crest, full snow, and
        // about 0.32 at 120 units down, where stone begins to show.
        const float snowCover =
            SmoothStep(0.3f, 0.36f,
                       0.92f - here * 0.55f - ribs * 0.3f +
                           0.25f * SmoothStep(120.0f, 0.0f, below) - below / 700.0f);
        const Rgb stone = Mix(Hex(0x34323F), Hex(0x9A8B82), light);
        const Rgb snow = Mix(Hex(0x7E98C8), Hex(0xFFFFFF), light);
        const Rgb face = Mix(stone, snow, snowCover);
        return Mix(under, Mix(face, Hex(0xBFD6EE), 0.15f), Beneath(image, top, y));
    });

    // Mist in the valley, then a dark green forest and a meadow in front.
    ForEachPixel(image, [&](float x, float y, Rgb under) {
        // No mist above y = 380, its full share from 520 on. It goes on before the trees, so it
        // pales the foot of the mountain but not the forest.
        const float veil =
            SmoothStep(380.0f, 520.0f, y) * (0.5f + 0.5f * mist.Fbm(x / 240.0f, y / 50.0f, 4));
        return Mix(under, Hex(0xE6EEF5), veil * 0.8f);
    });
    const auto far = ConiferSkyline(scatter, ground, {560.0f, 40.0f, 90.0f, 13.0f}, image);
    const auto meadow = Ridgeline(ground, {660.0f, 60.0f, 500.0f, 3, false}, image);
    const auto near = ConiferSkyline(scatter, ground, {700.0f, 150.0f, 280.0f, 70.0f}, image);
    ForEachPixel(image, [&](float x, float y, Rgb under) {
        const float texture = ground.Fbm(x / 4.0f, y / 8.0f, 2);
        Rgb colour = under;
        colour = Mix(colour, Hex(0x2F5A4A) * (0.9f + 0.2f * texture), Beneath(image, far.At(x), y));
        const Rgb grass = Mix(Hex(0x5C9A3A), Hex(0x9CC85A), ground.Fbm(x / 60.0f, y / 12.0f, 4));
        colour = Mix(colour, grass, Beneath(image, meadow.At(x), y));
        // Tall firs frame the picture at both sides and give way in the middle.
        const float frame = SmoothStep(260.0f, 60.0f, x) + SmoothStep(680.0f, 900.0f, x);
        // Where frame is 0, from x = 260 to 680, the edge is flat at 700; where it is 1 the firs
        // keep their full height. A treetop at 450 with frame 0.5 gives 575.
        const float edge = 700.0f - (700.0f - near.At(x)) * frame;
        colour = Mix(colour, Hex(0x123224) * (0.85f + 0.3f * texture), Beneath(image, edge, y));
        return colour;
    });
    return image;
}

}  // namespace pictures
