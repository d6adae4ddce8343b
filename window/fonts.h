#pragma once

#include <QFont>

#include "window/layout.h"

namespace window {

QFont ToQFont(const FontStyle& style);

// The font the window and every element without a font of its own show.
QFont WindowFont();

}  // namespace window
