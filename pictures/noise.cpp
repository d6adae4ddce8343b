/*
 * Produces repeatable pseudo-random numbers from a seed. ValueNoise keeps no changing state: it
 * hashes the corners of a lattice cell and blends between them, so a point gives the same value in
 * any order of calls, and Fbm and Ridged stack such layers. Scatter advances its state with each
 * draw, so adding or moving a call changes the numbers that follow.
 */
#include "pictures/noise.h"

#include <cmath>

namespace pictures {
namespace {

std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// The slope is zero at 0 and 1, so neighbouring cells meet without a crease; 0.5 maps to 0.5.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

}  // namespace

float ValueNoise::Lattice(std::int32_t x, std::int32_t y) const {
    // Hashing in stages keeps (x, y) and (y, x) apart; the unsigned casts give negative
    // coordinates a defined bit pattern.
    const std::uint32_t h =
        Hash(static_cast<std::uint32_t>(x) ^ Hash(static_cast<std::uint32_t>(y) ^ Hash(seed_)));
    // The 24 bits kept fit a float exactly, so the largest result is 16777215 / 16777216, still
    // below 1.
    return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

float ValueNoise::Value(float x, float y) const {
    // Floor, not a plain cast, keeps cells even below zero: -0.25 belongs to cell -1 with fraction
    // 0.75.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    const float tx = Fade(x - fx);
    const float ty = Fade(y - fy);
    const float top = Lattice(ix, iy) + (Lattice(ix + 1, iy) - Lattice(ix, iy)) * tx;
    const float bottom = Lattice(ix, iy + 1) + (Lattice(ix + 1, iy + 1) - Lattice(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

float ValueNoise::Fbm(float x, float y, int octaves, float gain) const {
    float sum = 0.0f;
    float amplitude = 1.0f;
    float total = 0.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        // The shift keeps the lattice corners of the octaves from lining up.
        sum +=
            Value(x + 17.31f * static_cast<float>(octave), y - 9.73f * static_cast<float>(octave)) *
            amplitude;
        total += amplitude;
        amplitude *= gain;
        x *= 2.03f;
        y *= 2.03f;
    }
    // Dividing by the summed weights keeps the range at 0..1: three octaves at gain 0.5 weigh
    // 1.75. No octaves gives 0.
    return total > 0.0f ? sum / total : 0.0f;
}

float ValueNoise::Ridged(float x, float y, int octaves, float gain) const {
    float sum = 0.0f;
    float amplitude = 1.0f;
    float total = 0.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        const float n =
            Value(x + 31.7f * static_cast<float>(octave), y + 11.1f * static_cast<float>(octave));
        // Folds the noise about its middle: 0.5 gives 1, while 0 and 1 give 0. Squaring narrows
        // the crest, as 0.75 gives 0.5 and then 0.25.
        const float crest = 1.0f - std::fabs(2.0f * n - 1.0f);
        sum += crest * crest * amplitude;
        total += amplitude;
        amplitude *= gain;
        x *= 2.07f;
        y *= 2.07f;
    }
    return total > 0.0f ? sum / total : 0.0f;
}

std::uint64_t Scatter::Next() {
    // SplitMix64: fixed output for a fixed seed, unlike the standard distributions.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

float Scatter::Uniform(float low, float high) {
    const float unit = static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f);
    return low + (high - low) * unit;
}

}  // namespace pictures
