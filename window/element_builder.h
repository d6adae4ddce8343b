#pragma once

#include <array>
#include <optional>

#include <QWidget>

#include "window/layout.h"

namespace window {

// The widget of each element, indexed by drill::Element.
using ElementWidgets = std::array<QWidget*, ElementCount>;

// Every element's widget carries its element as a tag, so that it is known by
// what it is, whatever its class or name.
void TagElement(QWidget& widget, drill::Element element);
std::optional<drill::Element> TaggedElement(const QObject& object);

// Creates every element of the layout table, owned by its parent widget.
// `client` is the window's client area; the entry for TalmF is `window`, which
// its maker tags, before Qt may first ask about it.
ElementWidgets BuildElements(QWidget& window, QWidget& client);

}  // namespace window
