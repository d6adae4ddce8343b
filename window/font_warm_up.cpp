#include "window/font_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace window {

// Qt reads the configuration through the same call, which does nothing once
// it has been read. Two first calls at once would each read it, so Qt must
// not be asked for a font before Wait.
FontConfigurationWarmUp::FontConfigurationWarmUp() : reader_([] { FcInit(); }) {}

FontConfigurationWarmUp::~FontConfigurationWarmUp() { Wait(); }

void FontConfigurationWarmUp::Wait() {
    if (reader_.joinable()) reader_.join();
}

}  // namespace window
