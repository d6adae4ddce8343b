#pragma once

#include <QString>

#include "worksheet/assignment_file.h"
#include "worksheet/quiz_file.h"
#include "worksheet/sheet.h"

namespace worksheet {

// Writes the ordered sheet to `path` as PDF; says on standard error what went
// wrong. Returns the exit status. Needs a QGuiApplication, which may run on
// the offscreen platform.
int WriteSheetFile(const QString& path, const SheetOrder& order);

// Writes the ordered sheet's tasks to `path` as a quiz in the format, or says
// on standard error why it cannot. Returns the exit status.
int WriteQuiz(const QString& path, QuizFormat format, const SheetOrder& order);

// Writes the order as an assignment to `path`, or says on standard error why
// it cannot. Returns the exit status.
int WriteAssignment(const QString& path, const SheetOrder& order, const HandOut& handOut);

// Shows the worksheet dialog until it is closed. Returns the exit status.
// Needs a QApplication on a display.
int RunSheetDialog(const SheetOrder& order, bool seedFixed);

}  // namespace worksheet
