#pragma once

#include <thread>

namespace window {

// Reads the system's font configuration on a thread of its own, so that it is
// read while the application connects to the display rather than after, when
// the window lays out its first text. It is the largest single part of the
// start. Made before the application; Qt is asked for no font, and the
// application does not end, until Wait returns.
class FontConfigurationWarmUp {
public:
    FontConfigurationWarmUp();
    ~FontConfigurationWarmUp();
    FontConfigurationWarmUp(const FontConfigurationWarmUp&) = delete;
    FontConfigurationWarmUp& operator=(const FontConfigurationWarmUp&) = delete;

    // Returns once the configuration is read; Qt then finds it ready.
    void Wait();

private:
    std::thread reader_;
};

}  // namespace window
