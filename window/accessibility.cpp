#include "window/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

#include "window/layout.h"
#include "window/tile_widget.h"
#include "window/widgets.h"

namespace window {

using drill::Element;

namespace {

std::optional<Element> ElementOf(const QObject& object) {
    const QString name = object.objectName();
    for (int i = 0; i < ElementCount; ++i) {
        const auto element = static_cast<Element>(i);
        if (name == QString::fromUtf8(ElementName(element))) return element;
    }
    return std::nullopt;
}

bool LeftOutOfTree(const QWidget& widget) {
    if (widget.isWindow() || qobject_cast<const TileWidget*>(&widget)) return true;
    const std::optional<Element> element = ElementOf(widget);
    return element && RoleOf(*element) == SpokenRole::Hidden;
}

QAccessible::Role ToQtRole(SpokenRole role) {
    switch (role) {
        case SpokenRole::Window: return QAccessible::Window;
        case SpokenRole::Group: return QAccessible::Grouping;
        case SpokenRole::Notification: return QAccessible::Notification;
        case SpokenRole::Image: return QAccessible::Graphic;
        case SpokenRole::Hidden:
        case SpokenRole::Label:
        case SpokenRole::Control: return QAccessible::StaticText;
    }
    return QAccessible::StaticText;
}

// The window, a panel, a label or the photo, as the table of spoken elements
// has it. Its role and name are looked up when asked, since Qt may make the
// interface before the widget has its element's name. Widgets of no element
// (a tile and what it holds) only group.
class ElementAccessible final : public QAccessibleWidget {
public:
    explicit ElementAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override {
        const std::optional<Element> element = ElementOf(*widget());
        return element ? ToQtRole(RoleOf(*element)) : QAccessible::Grouping;
    }

    QString text(QAccessible::Text kind) const override {
        const std::optional<Element> element = ElementOf(*widget());
        if (kind != QAccessible::Name || !element || !widget()->accessibleName().isEmpty() ||
            !qobject_cast<const Label*>(widget())) {
            return QAccessibleWidget::text(kind);
        }
        return QString::fromStdString(SpokenName(*element, WidgetText(*widget())));
    }

    int childCount() const override { return static_cast<int>(Children().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = Children();
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    // The tiles over the photo and the captions read with their counters are
    // left out.
    QList<QWidget*> Children() const {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !LeftOutOfTree(*child)) children.append(child);
        }
        return children;
    }
};

QAccessibleInterface* AccessibleFor(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    // Left to Qt, the top-level widget is a filler and every frame a window to
    // a screen reader, which then finds the focus in no active window.
    static const QStringList ours = {
        QStringLiteral("window::TTalmF"), QStringLiteral("window::Label"),
        QStringLiteral("window::PictureView"), QStringLiteral("window::TileWidget"),
        QStringLiteral("QFrame")};
    return ours.contains(className) ? new ElementAccessible(widget) : nullptr;
}

}  // namespace

void InstallAccessibleRoles() { QAccessible::installFactory(AccessibleFor); }

UnheardChange::UnheardChange(const QWidget& widget)
    : active_(qobject_cast<const QLineEdit*>(&widget) && !widget.hasFocus()) {
    if (active_) previous_ = QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
}

UnheardChange::~UnheardChange() {
    if (active_) QAccessible::installUpdateHandler(previous_);
}

WindowAccessibility::WindowAccessibility(const ElementWidgets& widgets) : widgets_(widgets) {
    for (int i = 0; i < ElementCount; ++i) {
        const auto element = static_cast<Element>(i);
        if (RoleOf(element) != SpokenRole::Control) continue;
        const std::string name = SpokenName(element, WidgetText(Widget(element)));
        if (name != WidgetText(Widget(element))) {
            Widget(element).setAccessibleName(QString::fromStdString(name));
        }
    }
}

QWidget& WindowAccessibility::Widget(Element element) const {
    return *widgets_.at(static_cast<std::size_t>(element));
}

void WindowAccessibility::TextSet(Element element, const std::string& text) {
    announcer_.TextSet(element, text);
    for (int i = 0; i < ElementCount; ++i) {
        const auto described = static_cast<Element>(i);
        if (DescribedBy(described) == element) {
            Widget(described).setAccessibleDescription(
                QString::fromStdString(SpokenName(element, text)));
        }
    }
    // What a check found belongs to that check's hint alone.
    QWidget& widget = Widget(element);
    if (RoleOf(element) == SpokenRole::Notification && !widget.accessibleDescription().isEmpty()) {
        widget.setAccessibleDescription({});
    }
}

void WindowAccessibility::VisibilitySet(Element element, bool visible) {
    announcer_.VisibilitySet(element, visible);
}

void WindowAccessibility::ReadOnlySet(Element element, bool readOnly) {
    announcer_.ReadOnlySet(element, readOnly);
}

void WindowAccessibility::TilesChanged(const std::array<drill::Tile, drill::TileCount>& tiles) {
    const int uncovered = drill::TileCount - drill::CountShownTiles(tiles);
    const QString name = QString::fromStdString(PhotoName(uncovered, drill::TileCount));
    QWidget& photo = Widget(Element::jpg);
    if (photo.accessibleName() != name) photo.setAccessibleName(name);
}

void WindowAccessibility::Announce() {
    const std::optional<std::string> details = announcer_.Take();
    if (!details) return;
    QWidget& hint = Widget(Element::HintL);
    hint.setAccessibleDescription(QString::fromStdString(*details));
    // Orca says a notification when it is shown; the label never hides, so
    // it is shown anew to the screen reader alone.
    QAccessibleEvent shown(&hint, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace window
