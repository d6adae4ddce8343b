/*
 * Presents the answer box to assistive technology as a single line of editable text. Nothing of
 * the text, caret or selection is stored here: queries read the box and edits write to it, so the
 * two cannot drift apart. The one piece of state is the held-back flag, which makes the whole
 * object report itself as not valid while a change is under way. Offsets count QString characters
 * from 0, and the end of a range is exclusive.
 */
#include "window/answer_accessible.h"

#include <QFontMetrics>

#include "window/widgets.h"

namespace window {

namespace {

// Assistive technologies ask for the text around the caret by this offset.
constexpr int CaretOffset = -2;

}  // namespace

AnswerAccessible::AnswerAccessible(AnswerEdit& edit)
    : QAccessibleWidget(&edit, QAccessible::EditableText) {
    // The same relations as any other line edit of the toolkit.
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

// The cast holds because the constructor accepts nothing but an AnswerEdit.
AnswerEdit& AnswerAccessible::Edit() const { return *static_cast<AnswerEdit*>(widget()); }

// Holding back affects the whole object and not just its change events, so each hold has to be
// released once the change is through; WindowAccessibility does so in TextChanged.
bool AnswerAccessible::isValid() const { return !heldBack_ && QAccessibleWidget::isValid(); }

// The placeholder stands in as description only where the widget has none of its own. Names come
// from the base class.
QString AnswerAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value && !Edit().text().isEmpty()) return Edit().text();
    QString text = QAccessibleWidget::text(kind);
    if (text.isEmpty() && kind == QAccessible::Description) text = Edit().placeholderText();
    return text;
}

void AnswerAccessible::setText(QAccessible::Text kind, const QString& text) {
    if (kind == QAccessible::Value) {
        Edit().setText(text);
    } else {
        QAccessibleWidget::setText(kind, text);
    }
}

QAccessible::State AnswerAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = Edit().isReadOnly();
    state.selectableText = true;
    return state;
}

// Each cast must come before the conversion to void*: the interfaces are separate bases at
// different addresses, and the caller turns the bare pointer back into the one it asked for.
void* AnswerAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

// There is at most one selection, with index 0. Any other index, or no selection, yields the empty
// range 0 to 0.
void AnswerAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Edit().hasSelectedText()) return;
    *startOffset = Edit().selectionStart();
    *endOffset = Edit().selectionEnd();
}

int AnswerAccessible::selectionCount() const { return Edit().hasSelectedText() ? 1 : 0; }

void AnswerAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void AnswerAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) Edit().deselect();
}

// The box wants a length where the interface gives an end: 1 to 3 becomes start 1, length 2.
void AnswerAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) Edit().setSelection(startOffset, endOffset - startOffset);
}

int AnswerAccessible::cursorPosition() const { return Edit().cursorPosition(); }

void AnswerAccessible::setCursorPosition(int position) { Edit().setCursorPosition(position); }

QString AnswerAccessible::text(int startOffset, int endOffset) const {
    // Offsets 3 and 2 would give a length of -1, which mid takes as everything up to the end.
    if (startOffset > endOffset) return {};
    return Edit().text().mid(startOffset, endOffset - startOffset);
}

QString AnswerAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
    // The caret offset is resolved first because the base class works on real positions in the
    // text.
    if (offset == CaretOffset) offset = cursorPosition();
    return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
}

QString AnswerAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
    if (offset == CaretOffset) offset = cursorPosition();
    return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
}

QString AnswerAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int* startOffset, int* endOffset) const {
    if (offset == CaretOffset) offset = cursorPosition();
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

int AnswerAccessible::characterCount() const { return static_cast<int>(Edit().text().size()); }

// The result is in screen coordinates. At or past the end there is no character, so the rectangle
// is empty: in "12", offset 2 asks for text(2, 3) and gets nothing.
QRect AnswerAccessible::characterRect(int offset) const {
    const QString character = text(offset, offset + 1);
    if (character.isEmpty()) return {};
    const QFontMetrics metrics(Edit().font());
    const QRect local(Edit().CharacterLeft(offset), Edit().textMargins().top(),
                      metrics.horizontalAdvance(character), metrics.height());
    return {Edit().mapToGlobal(local.topLeft()), local.size()};
}

// The point comes in screen coordinates and is mapped into the box first.
int AnswerAccessible::offsetAtPoint(const QPoint& point) const {
    return Edit().cursorPositionAt(Edit().mapFromGlobal(point));
}

// The caret is moved to make the range visible. The start comes last, so the caret rests there and
// the beginning is favoured when the range is wider than the box.
void AnswerAccessible::scrollToSubstring(int startIndex, int endIndex) {
    Edit().setCursorPosition(endIndex);
    Edit().setCursorPosition(startIndex);
}

QString AnswerAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // A line edit's text is all of one format.
    *startOffset = *endOffset = offset;
    return {};
}

// Like the two edits below, this changes a copy of the text and sets it back whole. Removing 1 to
// 3 from "1234" leaves "14".
void AnswerAccessible::deleteText(int startOffset, int endOffset) {
    Edit().setText(Edit().text().remove(startOffset, endOffset - startOffset));
}

// An offset past the end is padded with spaces by QString: "5" at 4 in "12" gives two spaces
// between the 2 and the 5.
void AnswerAccessible::insertText(int offset, const QString& text) {
    Edit().setText(Edit().text().insert(offset, text));
}

// The new text may differ in length from the range: 1 to 3 of "1234" replaced by "0" gives "104".
void AnswerAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    Edit().setText(Edit().text().replace(startOffset, endOffset - startOffset, text));
}

}  // namespace window
