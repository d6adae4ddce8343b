#pragma once

namespace bench {

// Once the application's first frame has been painted and handed to the
// display server, prints "frame-ns <CLOCK_MONOTONIC in ns>" to stdout and
// quits the application. After the application is made, before its window is.
void QuitAtFirstFrame();

}  // namespace bench
