#pragma once

#include <vector>

#include "window/sound_player.h"

namespace window::test {

// Plays nothing and remembers what it was asked to play.
class RecordingSoundPlayer final : public SoundPlayer {
public:
    void Play(drill::Sound sound) override { Played.push_back(sound); }
    std::vector<drill::Sound> Played;
};

}  // namespace window::test
