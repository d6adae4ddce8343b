#pragma once

#include <optional>

#include <QString>

#include "worksheet/assignment_file.h"

class QWidget;

namespace worksheet {

// The questions "Als Übung speichern …" puts to the teacher, apart from the
// windows that put them, so that the saving can be driven without them.
class SaveAsker {
public:
    virtual ~SaveAsker() = default;
    // The file chosen; nothing when the teacher cancels.
    virtual std::optional<QString> File() = 0;
    // Whether the existing file at `path` may be replaced.
    virtual bool MayReplace(const QString& path) = 0;
    // Title and hand-in folder; nothing when the teacher cancels.
    virtual std::optional<HandOut> AskHandOut() = 0;
};

// Asks in the file dialog and message boxes of the toolkit, over `parent`.
class DialogSaveAsker : public SaveAsker {
public:
    explicit DialogSaveAsker(QWidget* parent) : parent_(parent) {}
    std::optional<QString> File() override;
    bool MayReplace(const QString& path) override;
    std::optional<HandOut> AskHandOut() override;

private:
    QWidget* parent_;
};

}  // namespace worksheet
