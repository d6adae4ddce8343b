#include "pictures/scenes/scenes.h"

#include <cmath>
#include <vector>

#include "pictures/scene_kit.h"

namespace pictures {
namespace {

struct DuneLayer {
    float base;
    float amplitude;
    float scale;
    Rgb lit;
    Rgb shadow;
    float haze;
};

// Dune crests: a smooth windward back rising to a sharp brink, then the steep
// slip face. Returns the crest height (0..1) at x.
float DuneCrest(const ValueNoise& noise, float x, float scale) {
    const float u = x / scale + 1.4f * noise.Fbm(x / (scale * 1.7f), 2);
    const float phase = u - std::floor(u);
    const float cycle = std::floor(u);
    const float peak = 0.55f + 0.45f * noise.Value(cycle * 1.7f, 3.0f);
    // Climb in a rounded back for 75 % of a cycle, fall steeply after the brink.
    const float climb = phase / 0.75f;
    const float fall = (phase - 0.75f) / 0.25f;
    const float profile =
        phase < 0.75f ? 1.0f - (1.0f - climb) * (1.0f - climb) : (1.0f - fall) * (1.0f - fall);
    return peak * (0.25f + 0.75f * profile) + 0.06f * noise.Fbm(x / (scale * 0.3f), 3);
}

}  // namespace

Image PaintDesertDunes(std::uint32_t seed, int scale) {
    constexpr float Horizon = 330.0f;
    Image image(PhotoWidth, PhotoHeight, {}, scale);
    const ValueNoise sky(seed), sand(seed + 1);

    PaintSky(image, ColourRamp{{0.0f, Hex(0x1F5DAE)}, {0.6f, Hex(0x6FA8DC)}, {1.0f, Hex(0xF3E2C7)}},
             Horizon);
    ForEachPixel(image, [&](float x, float y, Rgb under) {
        const float wisp = CloudDensity(sky, x, y, 30.0f, 200.0f, 0.3f, 5.0f);
        return Mix(under, Hex(0xFFFFFF), wisp * 0.6f);
    });
    AddGlow(image, 200.0f, 90.0f, 22.0f, Hex(0xFFFDF2), Hex(0xFFF1C8), 70.0f, 0.5f);

    const Rgb haze = Hex(0xF0D9BE);
    const DuneLayer layers[] = {
        {Horizon + 12.0f, 40.0f, 150.0f, Hex(0xF2C089), Hex(0xD39A78), 0.55f},
        {420.0f, 80.0f, 230.0f, Hex(0xF4B26A), Hex(0xC0714E), 0.3f},
        {530.0f, 120.0f, 320.0f, Hex(0xF7A94F), Hex(0xA4532F), 0.12f},
        {690.0f, 170.0f, 420.0f, Hex(0xFBB55A), Hex(0x95452A), 0.0f},
    };
    std::uint32_t layerSeed = seed + 10;
    for (const DuneLayer& layer : layers) {
        const ValueNoise crestNoise(layerSeed++);
        Columns crest(image);
        Columns lee(image);
        for (int column = 0; column < crest.Count(); ++column) {
            const float fx = crest.X(column);
            crest[column] = layer.base - layer.amplitude * DuneCrest(crestNoise, fx, layer.scale);
            // The sun stands on the left, so a crest falling away to the right is the shaded slip
            // face.
            const float fall = DuneCrest(crestNoise, fx - 2.0f, layer.scale) -
                               DuneCrest(crestNoise, fx + 2.0f, layer.scale);
            lee[column] = SmoothStep(0.008f, 0.03f, fall * layer.scale / 100.0f);
        }
        ForEachPixel(image, [&](float x, float y, Rgb under) {
            const float top = crest.At(x);
            if (y < top - 1.0f) return under;
            // The shadow of a slip face leans: deeper down it reaches further right.
            const float below = y - top;
            const float source =
                std::max(0.0f, x - below * 0.7f * (1.0f + below / layer.amplitude));
            const float shade = lee.At(source) * std::exp(-below / (layer.amplitude * 1.4f));
            Rgb colour = Mix(layer.lit, layer.shadow, shade);
            colour = colour * (1.0f - 0.12f * SmoothStep(0.0f, layer.amplitude * 1.5f, below));
            const float ripple =
                std::sin(x * 0.18f + y * 0.7f + 9.0f * sand.Fbm(x / 60.0f, y / 30.0f, 2));
            colour = colour * (1.0f + 0.04f * ripple * (1.0f - layer.haze));
            colour = Mix(colour, haze, layer.haze);
            return Mix(under, colour, Beneath(image, top, y));
        });
    }
    return image;
}

}  // namespace pictures
