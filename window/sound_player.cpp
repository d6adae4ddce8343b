#include "window/sound_player.h"

#include <QApplication>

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

void SystemSoundPlayer::ContextDeleter::operator()(ca_context* context) const {
    ca_context_destroy(context);
}

// libcanberra opens the context, loading the sound system's driver, at the
// first sound: start-up need not wait for a driver it may never use.
SystemSoundPlayer::SystemSoundPlayer() {
    ca_context* context = nullptr;
    if (ca_context_create(&context) != CA_SUCCESS) return;
    context_.reset(context);
    if (ca_context_change_props(context, CA_PROP_APPLICATION_NAME, PRODUCT_NAME,
                                CA_PROP_APPLICATION_ID, PRODUCT_APP_ID, nullptr) != CA_SUCCESS)
        context_.reset();
}

// Without a sound card, ALSA prints eight lines of complaint on every attempt
// to open its device; one failed play is enough to know the next one fails too.
void SystemSoundPlayer::Play(drill::Sound sound) {
    if (context_ &&
        ca_context_play(context_.get(), 0, CA_PROP_EVENT_ID, EventId(sound), nullptr) == CA_SUCCESS)
        return;
    context_.reset();
    QApplication::beep();
}

}  // namespace window
