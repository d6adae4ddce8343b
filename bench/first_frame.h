#pragma once

class QWidget;

namespace bench {

// Once the first frame of `window` has been painted and handed to the display
// server, prints "frame-ns <CLOCK_MONOTONIC in ns>" to stdout and quits the
// application.
void QuitAtFirstFrame(QWidget& window);

}  // namespace bench
