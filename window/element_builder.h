#pragma once

#include <array>
#include <memory>
#include <optional>

#include <QWidget>

#include "window/element_adapters.h"
#include "window/layout.h"

namespace window {

// The adapter of each element's widget, indexed by drill::Element.
using ElementAdapters = std::array<std::unique_ptr<ElementAdapter>, ElementCount>;

// Every element's widget carries its element as a tag, so that it is known by
// what it is, whatever its class or name.
void TagElement(QWidget& widget, drill::Element element);
std::optional<drill::Element> TaggedElement(const QObject& object);

// Creates every element of the layout table, each widget owned by its parent
// widget. `client` is the window's client area; the entry for TalmF is
// `window`, which its maker tags, before Qt may first ask about it.
ElementAdapters BuildElements(QWidget& window, QWidget& client);

}  // namespace window
