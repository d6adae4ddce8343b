#pragma once

#include <cstdint>

namespace pictures {

// Smooth value noise on an integer lattice, hashed from a seed, so that every
// picture comes out the same on every machine and compiler.
class ValueNoise {
public:
    explicit ValueNoise(std::uint32_t seed) : seed_(seed) {}

    // 0..1, one lattice cell per unit.
    float Value(float x, float y) const;
    float Value(float x) const { return Value(x, 0.5f); }

    // Fractal sum of `octaves` layers, each twice as fine and `gain` as strong; 0..1.
    float Fbm(float x, float y, int octaves, float gain = 0.5f) const;
    float Fbm(float x, int octaves, float gain = 0.5f) const { return Fbm(x, 0.5f, octaves, gain); }

    // Like Fbm, but with sharp crests where the noise crosses its middle: rock ridges, waves.
    float Ridged(float x, float y, int octaves, float gain = 0.5f) const;

private:
    float Lattice(std::int32_t x, std::int32_t y) const;

    std::uint32_t seed_;
};

// A small deterministic random source for placing stars, trees and fields.
class Scatter {
public:
    explicit Scatter(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    // Uniform in [low, high).
    float Uniform(float low, float high);

private:
    std::uint64_t state_;
};

}  // namespace pictures
