#include "pictures/scenes/scenes.h"

#include <cmath>
#include <vector>

#include "pictures/scene_kit.h"

namespace pictures {
namespace {

struct DuneLayer {
    RidgeShape shape;
    Rgb lit;
    Rgb shadow;
    float haze;
};

}  // namespace

Image PaintDesertDunes(std::uint32_t seed)
{
    constexpr float kHorizon = 330.0f;
    Image image(kPhotoWidth, kPhotoHeight);
    const ValueNoise sky(seed), sand(seed + 1);

    PaintSky(image,
             ColourRamp{{0.0f, Hex(0x1F5DAE)}, {0.6f, Hex(0x6FA8DC)}, {1.0f, Hex(0xF3E2C7)}},
             kHorizon);
    ForEachPixel(image, [&](float x, float y, Rgb under) {
        const float wisp = CloudDensity(sky, x, y, 30.0f, 200.0f, 0.3f, 5.0f);
        return Mix(under, Hex(0xFFFFFF), wisp * 0.6f);
    });
    AddGlow(image, 780.0f, 90.0f, 22.0f, Hex(0xFFFDF2), Hex(0xFFF1C8), 70.0f, 0.5f);

    const Rgb haze = Hex(0xF0D9BE);
    const DuneLayer layers[] = {
        {{kHorizon + 10.0f, 60.0f, 240.0f, 3, true}, Hex(0xF2C089), Hex(0xC78B6A), 0.55f},
        {{410.0f, 110.0f, 300.0f, 3, true}, Hex(0xF4B26A), Hex(0xB8694A), 0.3f},
        {{520.0f, 150.0f, 380.0f, 3, true}, Hex(0xF7A94F), Hex(0xA4532F), 0.12f},
        {{700.0f, 200.0f, 460.0f, 3, true}, Hex(0xFBB55A), Hex(0x9A4A2A), 0.0f},
    };
    std::uint32_t layerSeed = seed + 10;
    for (const DuneLayer& layer : layers) {
        const ValueNoise crestNoise(layerSeed++);
        const std::vector<float> crest = Ridgeline(crestNoise, layer.shape, kPhotoWidth);
        ForEachPixel(image, [&](float x, float y, Rgb under) {
            const auto column = static_cast<std::size_t>(x);
            if (y < crest[column] - 1.0f)
                return under;
            // A crest that climbs to the right faces the sun on the right; past the
            // peak the slip face lies in shadow. The face flattens out further down.
            const std::size_t left = column > 2 ? column - 3 : 0;
            const std::size_t right = column + 3 < crest.size() ? column + 3 : crest.size() - 1;
            const float slope = (crest[left] - crest[right]) / 6.0f;
            const float below = (y - crest[column]) / layer.shape.amplitude;
            const float sunward = Clamp01(0.5f - slope * 1.6f * std::exp(-below * 1.5f));
            const float shade = SmoothStep(0.35f, 0.65f, sunward);
            Rgb colour = Mix(layer.shadow, layer.lit, shade);
            const float ripple = std::sin(x * 0.21f + y * 0.9f + 9.0f * sand.Fbm(x / 60.0f, y / 30.0f, 2));
            colour = colour * (1.0f + 0.05f * ripple * (1.0f - layer.haze));
            colour = Mix(colour, haze, layer.haze);
            return Mix(under, colour, SmoothStep(crest[column] - 1.0f, crest[column] + 1.0f, y));
        });
    }
    return image;
}

}  // namespace pictures
