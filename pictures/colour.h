#pragma once

#include <algorithm>

namespace pictures {

// Colours are painted as floats in 0..1 so that blending and glow can run over
// the range before the writers clamp and round to eight bits.
struct Rgb {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
};

constexpr Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
constexpr Rgb operator*(Rgb a, float s) { return {a.r * s, a.g * s, a.b * s}; }
constexpr Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }

constexpr float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }

constexpr Rgb Mix(Rgb a, Rgb b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t)};
}

// 0 below edge0, 1 above edge1, a smooth S between; edge0 > edge1 gives the mirror.
constexpr float SmoothStep(float edge0, float edge1, float x) {
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

// Colours written as 0xRRGGBB read like the values in any paint program.
constexpr Rgb Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f};
}

}  // namespace pictures
