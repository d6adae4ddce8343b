#include "window/widgets.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextCursor>

#include "window/fitting_size.h"

namespace window {

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
}

void Label::SetSourceText(const std::string& text) {
    sourceText_ = text;
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setText(shown);
}

void Label::ShrinkTextToFit(int smallestPixels) {
    smallestPixels_ = smallestPixels;
    update();
}

QFont Label::ShownFont() const {
    const QFont designed = font();
    if (smallestPixels_ <= 0 || designed.pixelSize() <= smallestPixels_) return designed;
    if (text() != fittedText_ || designed != fittedFrom_ || size() != fittedInto_) {
        fittedText_ = text();
        fittedFrom_ = designed;
        fittedInto_ = size();
        shownFont_ = designed;
        if (!Fits(designed)) {
            shownFont_.setPixelSize(
                LargestFittingSize(designed.pixelSize() - 1, smallestPixels_, [this](int pixels) {
                    QFont smaller = fittedFrom_;
                    smaller.setPixelSize(pixels);
                    return Fits(smaller);
                }));
        }
    }
    return shownFont_;
}

// The flags with which QLabel lays out and draws a plain text.
int Label::TextFlags() const {
    const bool leftToRight = !text().isRightToLeft();
    const Qt::Alignment aligned =
        QStyle::visualAlignment(leftToRight ? Qt::LeftToRight : Qt::RightToLeft, alignment());
    return static_cast<int>(aligned) | (wordWrap() ? Qt::TextWordWrap : 0) |
           (leftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
}

bool Label::Fits(const QFont& font) const {
    const QRect box = contentsRect();
    const QRect needed =
        QFontMetrics(font, this)
            .boundingRect(QRect(box.topLeft(), QSize(box.width(), QWIDGETSIZE_MAX)), TextFlags(),
                          text());
    return needed.width() <= box.width() && needed.height() <= box.height();
}

void Label::paintEvent(QPaintEvent* event) {
    const QFont shown = ShownFont();
    if (shown == font()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(shown);
    style()->drawItemText(&painter, contentsRect(), TextFlags(), palette(), isEnabled(), text(),
                          foregroundRole());
}

// The press is taken even without a click handler: a label that lies over
// another keeps the click from the one beneath.
void Label::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit clicked();
}

Button::Button(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
}

void Button::keyPressEvent(QKeyEvent* event) {
    const auto chordKeys = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (IsEnterKey(event->key()) && !(event->modifiers() & chordKeys)) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// The style marks the focus only once the Tab key has been used, but a pupil
// who plays by Enter alone must see which button the next Enter presses too.
void Button::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    constexpr int Inset = 4;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(Inset, Inset, -Inset - 1, -Inset - 1));
}

AnswerEdit::AnswerEdit(QWidget* parent) : QLineEdit(parent) {}

int AnswerEdit::CharacterLeft(int offset) const {
    // The box tells where its caret stands and no other position, so the
    // offset is measured from the caret.
    const QFontMetrics metrics(font());
    const QString shown = text();
    return cursorRect().center().x() + metrics.horizontalAdvance(shown.left(offset)) -
           metrics.horizontalAdvance(shown.left(cursorPosition()));
}

void AnswerEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (IsEnterKey(key)) {
        // Taken here, so that the press reaches no other widget, not even the
        // button that the check hands the focus to.
        event->accept();
        emit keyDown(key);
        return;
    }
    emit keyDown(key);
    QLineEdit::keyPressEvent(event);
}

Memo::Memo(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A memo's text runs close to its border; Qt's wider default margin
    // would wrap lines of the help text that were written to fit.
    document()->setDocumentMargin(2);
}

void Memo::FormatLines(Qt::Alignment alignment) {
    lineFormat_.setAlignment(alignment);
    FormatEveryBlock();
    spacingPending_ = true;
}

void Memo::SetLines(const QString& text) {
    setPlainText(text);
    FormatEveryBlock();
}

void Memo::showEvent(QShowEvent* event) {
    if (spacingPending_) {
        spacingPending_ = false;
        const QFontMetricsF metrics(font());
        lineFormat_.setLineHeight(qRound(metrics.ascent()) + qRound(metrics.descent()),
                                  QTextBlockFormat::FixedHeight);
        FormatEveryBlock();
    }
    QTextEdit::showEvent(event);
}

void Memo::FormatEveryBlock() {
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(lineFormat_);
}

void Memo::mouseReleaseEvent(QMouseEvent* event) {
    QTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) emit clicked();
}

PictureView::PictureView(QWidget* parent, QPoint origin) : QWidget(parent), origin_(origin) {}

void PictureView::SetImage(const QImage& image) {
    image_ = image;
    update();
}

// A picture painted at twice the resolution draws at its logical size: pixel
// for pixel at scale 2, smoothly reduced in between. A picture of scale 1
// draws as it always has.
void PictureView::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, image_.devicePixelRatio() > 1);
    painter.drawImage(origin_, image_);
}

bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

QColor ToQColor(drill::Colour colour) {
    using drill::Colour;
    switch (colour) {
        case Colour::Navy: return {0, 0, 128};
        case Colour::Green: return {0, 128, 0};
        case Colour::Yellow: return {255, 255, 0};
        case Colour::Blue: return {0, 0, 255};
        case Colour::Red: return {255, 0, 0};
        case Colour::Maroon: return {128, 0, 0};
        case Colour::White: return {255, 255, 255};
        case Colour::Silver: return {192, 192, 192};
        case Colour::Black: return {0, 0, 0};
        case Colour::Fuchsia: return {255, 0, 255};
        case Colour::Purple: return {128, 0, 128};
        case Colour::ButtonFace: return QApplication::palette().color(QPalette::Button);
        case Colour::WindowWhite: return QApplication::palette().color(QPalette::Base);
    }
    return {};
}

void SetPaletteColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

void FillWith(QWidget& widget, const QColor& colour) {
    SetPaletteColour(widget, QPalette::Window, colour);
    widget.setAutoFillBackground(true);
}

void MakeRaisedPanel(QFrame& frame) {
    frame.setFrameShape(QFrame::Panel);
    frame.setFrameShadow(QFrame::Raised);
    frame.setLineWidth(1);
    QPalette palette = frame.palette();
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    frame.setPalette(palette);
    frame.setAutoFillBackground(true);
}

}  // namespace window
