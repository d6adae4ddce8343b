#pragma once

#include <memory>

#include "drill/display.h"

struct ca_context;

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
    void Play(drill::Sound sound) override;

private:
    struct ContextDeleter {
        void operator()(ca_context* context) const;
    };
    // Null once libcanberra has failed: from then on only the bell rings.
    std::unique_ptr<ca_context, ContextDeleter> context_;
};

}  // namespace window
