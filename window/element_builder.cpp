/*
 * Turns the layout table into live widgets and returns their adapters, indexed by element.
 * BuildElements goes through the table once to create, tag and set up each widget, a second time
 * to settle the stacking, and then links the tab order. The widgets belong to their Qt parents
 * while the adapters merely refer to them, so an adapter must not be used once its widget is gone.
 */
#include "window/element_builder.h"

#include <QFrame>

#include "language/translated.h"
#include "window/fonts.h"
#include "window/widgets.h"

namespace window {

namespace {

constexpr const char* ElementTag = "drillElement";

Qt::Alignment HorizontalAlignment(TextAlign align) {
    switch (align) {
        case TextAlign::Left: return Qt::AlignLeft;
        case TextAlign::Centre: return Qt::AlignHCenter;
        case TextAlign::Right: return Qt::AlignRight;
    }
    // Reached only by a value outside the enumeration.
    return Qt::AlignLeft;
}

// The widget of `layout`'s kind with its kind's own looks, and its adapter.
std::unique_ptr<ElementAdapter> CreateElement(const ElementLayout& layout, QWidget* parent) {
    switch (layout.Kind) {
        case ElementKind::Panel: {
            auto* panel = new QFrame(parent);
            MakeRaisedPanel(*panel);
            return std::make_unique<SurfaceAdapter>(*panel);
        }
        case ElementKind::Image:
            return std::make_unique<SurfaceAdapter>(*new PictureView(parent, QPoint(0, 0)));
        case ElementKind::Button: return std::make_unique<ButtonAdapter>(*new Button(parent));
        case ElementKind::Label: {
            auto* label = new Label(parent);
            label->setAlignment(HorizontalAlignment(layout.Align) | Qt::AlignTop);
            label->setWordWrap(layout.WordWrap);
            label->ShrinkTextToFit(layout.SmallestFontPixels);
            return std::make_unique<LabelAdapter>(*label);
        }
        case ElementKind::Edit: return std::make_unique<AnswerEditAdapter>(*new AnswerEdit(parent));
        case ElementKind::Memo: {
            auto* memo = new Memo(parent);
            memo->setLineWrapMode(layout.WordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
            // The bar is either always or never there, so the width left for the text does not
            // change as lines are added.
            memo->setVerticalScrollBarPolicy(layout.VerticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                                      : Qt::ScrollBarAlwaysOff);
            memo->FormatLines(HorizontalAlignment(layout.Align));
            return std::make_unique<MemoAdapter>(*memo);
        }
    }
    return nullptr;
}

void ApplyLayout(ElementAdapter& adapter, const ElementLayout& layout) {
    QWidget& widget = adapter.Widget();
    widget.setObjectName(QString::fromUtf8(ElementName(layout.Name)));
    widget.setGeometry(layout.Left, layout.Top, layout.Width, layout.Height);
    // Without a font of its own the widget goes on using the one it takes from its parent.
    if (layout.Font) widget.setFont(ToQFont(*layout.Font));
    if (layout.Background) adapter.SetBackground(ToQColor(*layout.Background));
    if (layout.Foreground) adapter.SetForeground(ToQColor(*layout.Foreground));
    adapter.SetText(ShownText(layout, language::Translated()));
    // Set directly on the widget: the adapter's care for the focus is not needed for a widget that
    // was only just made.
    widget.setEnabled(layout.Enabled);
    widget.setVisible(layout.Visible);
}

}  // namespace

void TagElement(QWidget& widget, drill::Element element) {
    widget.setProperty(ElementTag, static_cast<int>(element));
}

std::optional<drill::Element> TaggedElement(const QObject& object) {
    bool tagged = false;
    // A missing property makes toInt report false, which tells an untagged object from one tagged
    // with element 0.
    const int index = object.property(ElementTag).toInt(&tagged);
    if (!tagged || index < 0 || index >= ElementCount) return std::nullopt;
    return static_cast<drill::Element>(index);
}

ElementAdapters BuildElements(QWidget& window, QWidget& client) {
    ElementAdapters adapters{};
    adapters[static_cast<int>(drill::Element::TalmF)] = std::make_unique<WindowAdapter>(window);
    const auto widgetOf = [&adapters](drill::Element element) {
        return &adapters[static_cast<int>(element)]->Widget();
    };
    for (const ElementLayout& layout : LayoutTable()) {
        // Looking up the parent dereferences its adapter, so the table must list a parent before
        // its children. Elements directly in the window go into the client area instead.
        QWidget* parent =
            layout.Parent == drill::Element::TalmF ? &client : widgetOf(layout.Parent);
        std::unique_ptr<ElementAdapter> adapter = CreateElement(layout, parent);
        // Tagged before its name, text and visibility are set, so that whatever reacts to those
        // changes can already tell the element.
        TagElement(adapter->Widget(), layout.Name);
        ApplyLayout(*adapter, layout);
        adapters[static_cast<int>(layout.Name)] = std::move(adapter);
    }
    // Siblings stack in the order they were created, later above earlier,
    // except that text-only elements stay beneath every windowed sibling.
    for (const ElementLayout& layout : LayoutTable()) {
        // Raising in table order keeps the windowed siblings' own order. With windowed A, label B
        // and windowed C, the stack from the bottom goes from A, B, C to B, C, A and ends as B, A,
        // C.
        if (IsWindowed(layout.Kind)) widgetOf(layout.Name)->raise();
    }
    const std::vector<drill::Element> chain = TabChain();
    // Links neighbours pair by pair from the front, as each call places the second widget right
    // after the first; a chain of fewer than two elements needs no link.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(widgetOf(chain[i - 1]), widgetOf(chain[i]));
    }
    return adapters;
}

}  // namespace window
