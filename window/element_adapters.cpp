#include "window/element_adapters.h"

#include "window/widgets.h"

namespace window {

void ElementAdapter::SetVisible(bool visible) { widget_.setVisible(visible); }

// Only the answer box can be made read-only; the memos always are.
void ElementAdapter::SetReadOnly(bool) {}

void ElementAdapter::SetEnabled(bool enabled) {
    // Qt would hand the focus of a button being disabled on to the next one,
    // which at the end of a game is "Ende": one more Enter from a pupil who
    // expects a new task would close the program. The focus goes nowhere.
    if (!enabled && widget_.window()->focusWidget() == &widget_) widget_.clearFocus();
    widget_.setEnabled(enabled);
}

void ElementAdapter::Focus() { widget_.setFocus(Qt::OtherFocusReason); }

void SurfaceAdapter::SetBackground(const QColor& colour) { FillWith(Widget(), colour); }

void SurfaceAdapter::SetForeground(const QColor& colour) {
    SetPaletteColour(Widget(), QPalette::WindowText, colour);
}

LabelAdapter::LabelAdapter(Label& label) : SurfaceAdapter(label), label_(label) {}

void LabelAdapter::SetText(const std::string& text) { label_.SetSourceText(text); }

std::string LabelAdapter::Text() const { return label_.SourceText(); }

ButtonAdapter::ButtonAdapter(Button& button) : ElementAdapter(button), button_(button) {}

void ButtonAdapter::SetText(const std::string& text) {
    button_.setText(QString::fromStdString(text));
}

std::string ButtonAdapter::Text() const { return button_.text().toStdString(); }

void ButtonAdapter::SetBackground(const QColor& colour) {
    SetPaletteColour(button_, QPalette::Button, colour);
}

void ButtonAdapter::SetForeground(const QColor& colour) {
    SetPaletteColour(button_, QPalette::ButtonText, colour);
}

void TextBoxAdapter::SetBackground(const QColor& colour) {
    SetPaletteColour(Widget(), QPalette::Base, colour);
}

void TextBoxAdapter::SetForeground(const QColor& colour) {
    SetPaletteColour(Widget(), QPalette::Text, colour);
}

AnswerEditAdapter::AnswerEditAdapter(AnswerEdit& edit) : TextBoxAdapter(edit), edit_(edit) {}

void AnswerEditAdapter::SetText(const std::string& text) {
    edit_.setText(QString::fromStdString(text));
}

std::string AnswerEditAdapter::Text() const { return edit_.text().toStdString(); }

void AnswerEditAdapter::SetReadOnly(bool readOnly) { edit_.setReadOnly(readOnly); }

MemoAdapter::MemoAdapter(Memo& memo) : TextBoxAdapter(memo), memo_(memo) {}

void MemoAdapter::SetText(const std::string& text) { memo_.SetLines(QString::fromStdString(text)); }

std::string MemoAdapter::Text() const { return memo_.toPlainText().toStdString(); }

}  // namespace window
