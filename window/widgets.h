#pragma once

#include <string>

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPoint>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextEdit>
#include <QWidget>

#include "drill/display.h"

// The few behaviours the window's elements need beyond stock Qt widgets.
namespace window {

// A label that reports clicks and keeps the text it was given; a carriage
// return in that text starts a new line.
class Label final : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);
    void SetSourceText(const std::string& text);
    const std::string& SourceText() const { return sourceText_; }

    // A text that does not fit the label in its font is drawn in the same
    // font made smaller, just enough for all of it to lie inside, but not
    // below `smallestPixels`. Texts that fit are drawn as ever.
    void ShrinkTextToFit(int smallestPixels);
    // The font the text is drawn in.
    QFont ShownFont() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int TextFlags() const;
    bool Fits(const QFont& font) const;

    std::string sourceText_;
    bool pressed_ = false;
    int smallestPixels_ = 0;  // 0: the text is never made smaller
    // The last text, font and size the shown font was worked out for.
    mutable QString fittedText_;
    mutable QFont fittedFrom_;
    mutable QSize fittedInto_;
    mutable QFont shownFont_;
};

// A push button that the Enter key presses while it has the focus, but
// never as a default button of its window. The focused button shows a dotted
// focus frame.
class Button final : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The answer box: every key press is reported before the box edits with
// it, and the Enter key belongs to the report alone.
class AnswerEdit final : public QLineEdit {
    Q_OBJECT
public:
    explicit AnswerEdit(QWidget* parent);

    // Where the character at `offset` begins, in the box's coordinates.
    int CharacterLeft(int offset) const;

signals:
    void keyDown(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A read-only memo that reports clicks into its text.
class Memo final : public QTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent);

    // Aligns every line and spaces the lines as the window font's own cell
    // height, ascent and descent each rounded, which keeps a memo's designed
    // number of lines within its box; texts set later keep the format. The
    // spacing waits for the first showing: it needs the font loaded, which a
    // memo hidden at start does not.
    void FormatLines(Qt::Alignment alignment);
    void SetLines(const QString& text);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormatEveryBlock();

    QTextBlockFormat lineFormat_;
    bool spacingPending_ = false;
};

// Paints a picture at its logical size (its pixels over its device pixel
// ratio) with its top-left corner at `origin`, clipped to the widget, and
// nothing else: whatever lies beneath shows around it.
class PictureView final : public QWidget {
    Q_OBJECT
public:
    PictureView(QWidget* parent, QPoint origin);
    void SetImage(const QImage& image);
    const QImage& Image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint origin_;
    QImage image_;
};

bool IsEnterKey(int key);

// The colours the drill names, on this system.
QColor ToQColor(drill::Colour colour);

// Sets one colour of `widget`'s palette.
void SetPaletteColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour);

// Fills `widget` with `colour` beneath whatever it draws.
void FillWith(QWidget& widget, const QColor& colour);

// The one-pixel raised bevel of a panel, light above-left and dark
// below-right whatever the style draws otherwise.
void MakeRaisedPanel(QFrame& frame);

}  // namespace window
