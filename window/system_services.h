#pragma once

#include "drill/random.h"
#include "window/sound_player.h"

namespace window {

// What a real run draws and plays with: clock-seeded draws and the desktop's
// sounds.
struct SystemServices {
    drill::ClockRandom Random;
    SystemSoundPlayer Sound;
};

}  // namespace window
