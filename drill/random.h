#pragma once

#include <cstdint>
#include <random>

namespace drill {

// Every draw of the game goes through one source, so that a scripted source in
// tests pins a whole game.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in 0..n-1; 0 when n is not positive.
    virtual int32_t Random(int32_t n) = 0;
};

// Uniform draws from a given seed: the same seed gives the same draws, run
// after run, so that a seed names a worksheet or a test's long game.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed) : engine_(seed) {}
    int32_t Random(int32_t n) override;

private:
    std::mt19937 engine_;
};

// The source of a real run: seeded once from the clock.
class ClockRandom final : public SeededRandom {
public:
    ClockRandom();
};

}  // namespace drill
