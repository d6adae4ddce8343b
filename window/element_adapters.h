#pragma once

#include <string>

#include <QColor>
#include <QWidget>

// What the drill's display operations do to each kind of widget. The adapter
// of an element is chosen once, when the element is built, so that no
// operation has to find out again what kind of widget it meets.
namespace window {

class Button;
class AnswerEdit;
class Label;
class Memo;

class ElementAdapter {
public:
    explicit ElementAdapter(QWidget& widget) : widget_(widget) {}
    virtual ~ElementAdapter() = default;
    ElementAdapter(const ElementAdapter&) = delete;
    ElementAdapter& operator=(const ElementAdapter&) = delete;

    QWidget& Widget() const { return widget_; }

    virtual void SetText(const std::string& text) = 0;
    virtual std::string Text() const = 0;
    virtual void SetBackground(const QColor& colour) = 0;
    virtual void SetForeground(const QColor& colour) = 0;
    virtual void SetVisible(bool visible);
    virtual void SetReadOnly(bool readOnly);
    void SetEnabled(bool enabled);
    void Focus();

private:
    QWidget& widget_;
};

// A panel or the photo: filled with its colour, no text.
class SurfaceAdapter : public ElementAdapter {
public:
    using ElementAdapter::ElementAdapter;
    void SetText(const std::string&) override {}
    std::string Text() const override { return {}; }
    void SetBackground(const QColor& colour) override;
    void SetForeground(const QColor& colour) override;
};

// The window itself. Whether it shows is the desktop's business and the
// pupil's, never the drill's.
class WindowAdapter final : public SurfaceAdapter {
public:
    using SurfaceAdapter::SurfaceAdapter;
    void SetVisible(bool) override {}
};

class LabelAdapter final : public SurfaceAdapter {
public:
    explicit LabelAdapter(Label& label);
    void SetText(const std::string& text) override;
    std::string Text() const override;

private:
    Label& label_;
};

class ButtonAdapter final : public ElementAdapter {
public:
    explicit ButtonAdapter(Button& button);
    void SetText(const std::string& text) override;
    std::string Text() const override;
    void SetBackground(const QColor& colour) override;
    void SetForeground(const QColor& colour) override;

private:
    Button& button_;
};

// The answer box and the memos take their colours behind and in their text.
class TextBoxAdapter : public ElementAdapter {
public:
    using ElementAdapter::ElementAdapter;
    void SetBackground(const QColor& colour) override;
    void SetForeground(const QColor& colour) override;
};

class AnswerEditAdapter final : public TextBoxAdapter {
public:
    explicit AnswerEditAdapter(AnswerEdit& edit);
    void SetText(const std::string& text) override;
    std::string Text() const override;
    void SetReadOnly(bool readOnly) override;

private:
    AnswerEdit& edit_;
};

class MemoAdapter final : public TextBoxAdapter {
public:
    explicit MemoAdapter(Memo& memo);
    void SetText(const std::string& text) override;
    std::string Text() const override;

private:
    Memo& memo_;
};

}  // namespace window
