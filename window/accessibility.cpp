#include "window/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "window/announcer.h"
#include "window/answer_accessible.h"
#include "window/check_notice.h"
#include "window/layout.h"
#include "window/tile_widget.h"
#include "window/widgets.h"

namespace window {

using drill::Element;

namespace {

bool LeftOutOfTree(const QWidget& widget) {
    if (widget.isWindow() || qobject_cast<const TileWidget*>(&widget)) return true;
    const std::optional<Element> element = TaggedElement(widget);
    return element && RoleOf(*element) == SpokenRole::Hidden;
}

QAccessible::Role ToQtRole(SpokenRole role) {
    switch (role) {
        case SpokenRole::Window: return QAccessible::Window;
        case SpokenRole::Group: return QAccessible::Grouping;
        case SpokenRole::Image: return QAccessible::Graphic;
        case SpokenRole::Hidden:
        case SpokenRole::Label:
        case SpokenRole::Control: return QAccessible::StaticText;
    }
    return QAccessible::StaticText;
}

// The window, a panel, a label or the photo, as the table of spoken elements
// has it. Widgets of no element (a tile and what it holds) only group.
class ElementAccessible final : public QAccessibleWidget {
public:
    explicit ElementAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override {
        const std::optional<Element> element = TaggedElement(*widget());
        return element ? ToQtRole(RoleOf(*element)) : QAccessible::Grouping;
    }

    QString text(QAccessible::Text kind) const override {
        const std::optional<Element> element = TaggedElement(*widget());
        const auto* label = qobject_cast<const Label*>(widget());
        if (kind != QAccessible::Name || !element || !widget()->accessibleName().isEmpty() ||
            !label) {
            return QAccessibleWidget::text(kind);
        }
        return QString::fromStdString(SpokenName(*element, label->SourceText()));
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

// Says what it holds when it becomes showing, as a screen reader expects of a
// notification; it has no name of its own, so that its label is said once.
class NoticeAccessible final : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}
};

bool PresentedAsItsElement(const QWidget& widget) {
    if (qobject_cast<const Label*>(&widget) || qobject_cast<const PictureView*>(&widget) ||
        qobject_cast<const TileWidget*>(&widget)) {
        return true;
    }
    // Buttons, the answer box and the memos keep the toolkit's own roles.
    const std::optional<Element> element = TaggedElement(widget);
    return element && RoleOf(*element) != SpokenRole::Control;
}

// Left to Qt, the top-level widget is a filler and every frame a window to a
// screen reader, which then finds the focus in no active window.
QAccessibleInterface* AccessibleFor(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (qobject_cast<CheckNotice*>(widget)) return new NoticeAccessible(widget);
    if (auto* answer = qobject_cast<AnswerEdit*>(widget)) return new AnswerAccessible(*answer);
    if (PresentedAsItsElement(*widget)) return new ElementAccessible(widget);
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles() { QAccessible::installFactory(AccessibleFor); }

WindowAccessibility::WindowAccessibility(const ElementAdapters& elements)
    : elements_(elements), notice_(new CheckNotice(Widget(Element::HintL))) {
    for (int i = 0; i < ElementCount; ++i) {
        const auto element = static_cast<Element>(i);
        if (RoleOf(element) != SpokenRole::Control) continue;
        const std::string text = elements_.at(static_cast<std::size_t>(i))->Text();
        const std::string name = SpokenName(element, text);
        if (name != text) {
            Widget(element).setAccessibleName(QString::fromStdString(name));
        }
    }
}

QWidget& WindowAccessibility::Widget(Element element) const {
    return elements_.at(static_cast<std::size_t>(element))->Widget();
}

void WindowAccessibility::HoldBackChanges(Element element, bool held) const {
    // With no screen reader listening, nothing is said, and no accessible
    // object need be made for the box.
    if (!QAccessible::isActive()) return;
    QWidget& widget = Widget(element);
    if (!qobject_cast<AnswerEdit*>(&widget)) return;
    auto* answer = dynamic_cast<AnswerAccessible*>(QAccessible::queryAccessibleInterface(&widget));
    if (answer) answer->HoldBackChanges(held && !widget.hasFocus());
}

void WindowAccessibility::TextChanging(Element element) { HoldBackChanges(element, true); }

void WindowAccessibility::TextChanged(Element element, const std::string& text) {
    HoldBackChanges(element, false);
    for (int i = 0; i < ElementCount; ++i) {
        const auto named = static_cast<Element>(i);
        if (NamedWith(named) == element) {
            Widget(named).setAccessibleName(QString::fromStdString(CompletedName(named, text)));
        }
    }
}

void WindowAccessibility::TilesChanged(const std::array<drill::Tile, drill::TileCount>& tiles) {
    const int uncovered = drill::TileCount - drill::CountShownTiles(tiles);
    const QString name = QString::fromStdString(PhotoName(uncovered, drill::TileCount));
    QWidget& photo = Widget(Element::jpg);
    if (photo.accessibleName() != name) photo.setAccessibleName(name);
}

void WindowAccessibility::Announce(const drill::CheckOutcome& outcome) {
    notice_->Announce(QString::fromStdString(CheckAnnouncement(outcome)));
}

}  // namespace window
