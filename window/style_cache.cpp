#include "window/style_cache.h"

#include <QPixmapCache>

namespace window {

namespace {

// Qt's style keeps the face of each button for every palette it was drawn
// in, and a change of the window's colour, or a new window, gives every button
// a new palette: under Qt's default limit of 10 MiB the faces never drawn
// again pile up. One window's faces take about 350 KiB.
constexpr int StylePixmapCacheKiB = 512;

}  // namespace

void BoundStyleCache() { QPixmapCache::setCacheLimit(StylePixmapCacheKiB); }

}  // namespace window
