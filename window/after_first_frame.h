#pragma once

#include <functional>

class QObject;

namespace window {

// Runs `work` once, just after the program's first frame is out, unless
// `owner` is gone by then. Work that would hold the first frame up waits here.
void AfterFirstFrame(QObject& owner, std::function<void()> work);

}  // namespace window
