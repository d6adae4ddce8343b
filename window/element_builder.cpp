#include "window/element_builder.h"

#include <QFrame>

#include "window/fonts.h"
#include "window/widgets.h"

namespace window {

namespace {

constexpr const char* ElementTag = "drillElement";

QWidget* CreateWidget(ElementKind kind, QWidget* parent) {
    switch (kind) {
        case ElementKind::Panel: {
            auto* panel = new QFrame(parent);
            MakeRaisedPanel(*panel);
            return panel;
        }
        case ElementKind::Image: return new PictureView(parent, QPoint(0, 0));
        case ElementKind::Button: return new Button(parent);
        case ElementKind::Label: return new Label(parent);
        case ElementKind::Edit: return new AnswerEdit(parent);
        case ElementKind::Memo: return new Memo(parent);
    }
    return nullptr;
}

Qt::Alignment HorizontalAlignment(TextAlign align) {
    switch (align) {
        case TextAlign::Left: return Qt::AlignLeft;
        case TextAlign::Centre: return Qt::AlignHCenter;
        case TextAlign::Right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

void ApplyText(QWidget& widget, const ElementLayout& layout) {
    SetWidgetText(widget, layout.Text);
    const Qt::Alignment horizontal = HorizontalAlignment(layout.Align);
    if (auto* label = qobject_cast<Label*>(&widget)) {
        label->setAlignment(horizontal | Qt::AlignTop);
        label->setWordWrap(layout.WordWrap);
        label->ShrinkTextToFit(layout.SmallestFontPixels);
    } else if (auto* memo = qobject_cast<Memo*>(&widget)) {
        memo->setLineWrapMode(layout.WordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
        memo->setVerticalScrollBarPolicy(layout.VerticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                                  : Qt::ScrollBarAlwaysOff);
        memo->FormatLines(horizontal);
    }
}

void ApplyLayout(QWidget& widget, const ElementLayout& layout) {
    widget.setObjectName(QString::fromUtf8(ElementName(layout.Name)));
    widget.setGeometry(layout.Left, layout.Top, layout.Width, layout.Height);
    if (layout.Font) widget.setFont(ToQFont(*layout.Font));
    if (layout.Background) SetBackground(widget, ToQColor(*layout.Background));
    if (layout.Foreground) SetForeground(widget, ToQColor(*layout.Foreground));
    ApplyText(widget, layout);
    widget.setEnabled(layout.Enabled);
    widget.setVisible(layout.Visible);
}

}  // namespace

void TagElement(QWidget& widget, drill::Element element) {
    widget.setProperty(ElementTag, static_cast<int>(element));
}

std::optional<drill::Element> TaggedElement(const QObject& object) {
    bool tagged = false;
    const int index = object.property(ElementTag).toInt(&tagged);
    if (!tagged || index < 0 || index >= ElementCount) return std::nullopt;
    return static_cast<drill::Element>(index);
}

ElementWidgets BuildElements(QWidget& window, QWidget& client) {
    ElementWidgets widgets{};
    widgets[static_cast<int>(drill::Element::TalmF)] = &window;
    const auto widgetOf = [&widgets](drill::Element element) {
        return widgets[static_cast<int>(element)];
    };
    for (const ElementLayout& layout : LayoutTable()) {
        QWidget* parent =
            layout.Parent == drill::Element::TalmF ? &client : widgetOf(layout.Parent);
        QWidget* widget = CreateWidget(layout.Kind, parent);
        TagElement(*widget, layout.Name);
        ApplyLayout(*widget, layout);
        widgets[static_cast<int>(layout.Name)] = widget;
    }
    // Siblings stack in the order they were created, later above earlier,
    // except that text-only elements stay beneath every windowed sibling.
    for (const ElementLayout& layout : LayoutTable()) {
        if (IsWindowed(layout.Kind)) widgetOf(layout.Name)->raise();
    }
    const std::vector<drill::Element> chain = TabChain();
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(widgetOf(chain[i - 1]), widgetOf(chain[i]));
    }
    return widgets;
}

}  // namespace window
