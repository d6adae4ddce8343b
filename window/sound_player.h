#pragma once

#include <memory>

#include "drill/display.h"

namespace window {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void Play(drill::Sound sound) = 0;
};

// The desktop's event sounds through libcanberra, or the display's bell where
// libcanberra cannot play. Never blocks and never complains: a machine without
// a sound device simply stays quiet.
class SystemSoundPlayer final : public SoundPlayer {
public:
    SystemSoundPlayer();
    ~SystemSoundPlayer() override;
    void Play(drill::Sound sound) override;

private:
    class Canberra;
    // Loaded at the first sound: start-up need not load a sound library and
    // its codecs, nor open a driver, for sounds that may never come.
    std::unique_ptr<Canberra> canberra_;
    // Set once libcanberra has failed: from then on only the bell rings.
    bool failed_ = false;
};

}  // namespace window
