#include "window/element_builder.h"

#include <QFrame>

#include "window/widgets.h"

namespace window {

namespace {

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

QFont ToQFont(const FontSpec& spec) {
    QFont font(QString::fromUtf8(spec.Family.data(), static_cast<qsizetype>(spec.Family.size())));
    font.setPixelSize(spec.PixelSize);
    font.setBold(spec.Bold);
    font.setItalic(spec.Italic);
    return font;
}

void ApplyText(QWidget& widget, const ElementSpec& spec) {
    SetWidgetText(widget, spec.Text);
    const Qt::Alignment horizontal = HorizontalAlignment(spec.Align);
    if (auto* label = qobject_cast<Label*>(&widget)) {
        label->setAlignment(horizontal | Qt::AlignTop);
        label->setWordWrap(spec.WordWrap);
    } else if (auto* memo = qobject_cast<Memo*>(&widget)) {
        memo->setLineWrapMode(spec.WordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
        memo->setVerticalScrollBarPolicy(spec.VerticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                                : Qt::ScrollBarAlwaysOff);
        memo->FormatLines(horizontal);
    }
}

void ApplySpec(QWidget& widget, const ElementSpec& spec) {
    widget.setObjectName(QString::fromUtf8(ElementName(spec.Name).data(),
                                           static_cast<qsizetype>(ElementName(spec.Name).size())));
    widget.setGeometry(spec.Left, spec.Top, spec.Width, spec.Height);
    if (spec.Font) widget.setFont(ToQFont(*spec.Font));
    if (spec.Background) SetBackground(widget, ToQColor(*spec.Background));
    if (spec.Foreground) SetForeground(widget, ToQColor(*spec.Foreground));
    ApplyText(widget, spec);
    widget.setEnabled(spec.Enabled);
    widget.setVisible(spec.Visible);
}

}  // namespace

ElementWidgets BuildElements(QWidget& window, QWidget& client) {
    ElementWidgets widgets{};
    widgets[static_cast<int>(drill::Element::TalmF)] = &window;
    const auto widgetOf = [&widgets](drill::Element element) {
        return widgets[static_cast<int>(element)];
    };
    for (const ElementSpec& spec : LayoutTable()) {
        QWidget* parent = spec.Parent == drill::Element::TalmF ? &client : widgetOf(spec.Parent);
        QWidget* widget = CreateWidget(spec.Kind, parent);
        ApplySpec(*widget, spec);
        widgets[static_cast<int>(spec.Name)] = widget;
    }
    // Siblings stack in the order they were created, later above earlier,
    // except that text-only elements stay beneath every windowed sibling.
    for (const ElementSpec& spec : LayoutTable()) {
        if (IsWindowed(spec.Kind)) widgetOf(spec.Name)->raise();
    }
    const std::vector<drill::Element> chain = TabChain();
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(widgetOf(chain[i - 1]), widgetOf(chain[i]));
    }
    return widgets;
}

}  // namespace window
