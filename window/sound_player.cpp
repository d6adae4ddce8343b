#include "window/sound_player.h"

#include <cstdint>

#include <QApplication>
#include <QLibrary>

#include <canberra.h>

#include "product/facts.h"

namespace window {
namespace {

const char* EventId(drill::Sound sound) {
    switch (sound) {
        case drill::Sound::Error: return "dialog-error";
        case drill::Sound::Default: break;
    }
    return "bell";
}

}  // namespace

// libcanberra taken by name from its shared library, with a context named
// after the game.
class SystemSoundPlayer::Canberra {
public:
    ~Canberra() {
        if (context_) destroy_(context_);
    }

    // False when the library, one of its functions or the context cannot be had.
    bool Open() {
        if (!library_.load()) return false;
        create_ = reinterpret_cast<CreateFunction>(library_.resolve("ca_context_create"));
        changeProps_ =
            reinterpret_cast<ChangePropsFunction>(library_.resolve("ca_context_change_props"));
        play_ = reinterpret_cast<PlayFunction>(library_.resolve("ca_context_play"));
        destroy_ = reinterpret_cast<DestroyFunction>(library_.resolve("ca_context_destroy"));
        if (!create_ || !changeProps_ || !play_ || !destroy_) return false;
        if (create_(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            return false;
        }
        return changeProps_(context_, CA_PROP_APPLICATION_NAME, PRODUCT_NAME,
                            CA_PROP_APPLICATION_ID, PRODUCT_APP_ID, nullptr) == CA_SUCCESS;
    }

    bool Play(drill::Sound sound) {
        return play_(context_, 0, CA_PROP_EVENT_ID, EventId(sound), nullptr) == CA_SUCCESS;
    }

private:
    using CreateFunction = int (*)(ca_context**);
    using ChangePropsFunction = int (*)(ca_context*, ...);
    using PlayFunction = int (*)(ca_context*, std::uint32_t, ...);
    using DestroyFunction = int (*)(ca_context*);

    QLibrary library_{QStringLiteral("canberra"), 0};
    CreateFunction create_ = nullptr;
    ChangePropsFunction changeProps_ = nullptr;
    PlayFunction play_ = nullptr;
    DestroyFunction destroy_ = nullptr;
    ca_context* context_ = nullptr;
};

SystemSoundPlayer::SystemSoundPlayer() = default;

SystemSoundPlayer::~SystemSoundPlayer() = default;

// Without a sound card, ALSA prints eight lines of complaint on every attempt
// to open its device; one failed play is enough to know the next one fails too.
void SystemSoundPlayer::Play(drill::Sound sound) {
    if (!failed_ && !canberra_) {
        canberra_ = std::make_unique<Canberra>();
        if (!canberra_->Open()) canberra_.reset();
    }
    if (canberra_ && canberra_->Play(sound)) return;
    canberra_.reset();
    failed_ = true;
    QApplication::beep();
}

}  // namespace window
