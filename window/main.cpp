#include <cstdio>
#include <cstdlib>

#include <QApplication>

#include "window/talm_form.h"

namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Without a display Qt aborts with a message about platform plugins that a
// pupil's helper cannot act on; say what is wrong and how to run it anyway.
bool HasDisplay() {
    return IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!HasDisplay()) {
        std::fputs(
            "talmiron: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); "
            "to run it without a desktop, use: xvfb-run -a talmiron\n",
            stderr);
        return 1;
    }
    QApplication application(argc, argv);
    window::TTalmF talmF;
    talmF.show();
    return application.exec();
}
