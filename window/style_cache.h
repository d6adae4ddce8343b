#pragma once

namespace window {

// Bounds Qt's process-wide cache of drawn widget faces to what one window needs.
void BoundStyleCache();

}  // namespace window
