#pragma once

#include <array>

#include <QWidget>

#include "window/layout.h"

namespace window {

// The widget of each element, indexed by drill::Element.
using ElementWidgets = std::array<QWidget*, ElementCount>;

// Creates every element of the layout table, owned by its parent widget.
// `client` is the window's client area; the entry for TalmF is `window`.
ElementWidgets BuildElements(QWidget& window, QWidget& client);

}  // namespace window
