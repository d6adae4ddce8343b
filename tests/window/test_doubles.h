#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "drill/random.h"
#include "window/sound_player.h"

namespace window::test {

// Hands out the scripted values first, then draws from a fixed seed, so
// that a test pins what it needs and the rest of the game stays repeatable.
class ScriptedRandom final : public drill::RandomSource {
public:
    explicit ScriptedRandom(std::deque<std::int32_t> script = {}, unsigned seed = 7)
        : script_(std::move(script)), engine_(seed) {}

    std::int32_t Random(std::int32_t n) override {
        if (n <= 0) return 0;
        if (!script_.empty()) {
            const std::int32_t value = script_.front();
            script_.pop_front();
            return value % n;
        }
        return std::uniform_int_distribution<std::int32_t>(0, n - 1)(engine_);
    }

private:
    std::deque<std::int32_t> script_;
    std::mt19937 engine_;
};

// Plays nothing and remembers what it was asked to play.
class RecordingSoundPlayer final : public SoundPlayer {
public:
    void Play(drill::Sound sound) override { Played.push_back(sound); }
    std::vector<drill::Sound> Played;
};

}  // namespace window::test
