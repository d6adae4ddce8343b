#pragma once

#include <QDateTime>
#include <QString>

#include "drill/assignment.h"
#include "worksheet/sheet.h"

namespace worksheet {

// What an assignment adds to a sheet's order.
struct HandOut {
    QString Title;  // empty: made from the order
    QString HandIn = QStringLiteral(".");
    bool PerPupil = false;
};

// A file named with the program's own extension is an assignment.
bool IsAssignmentFile(const QString& path);

// The assignment of the order, its id made from the moment it is handed out.
drill::Assignment MakeAssignment(const SheetOrder& order, const HandOut& handOut,
                                 const QDateTime& now);

// Writes the assignment at `path`, beside it first, then renamed. Returns what
// went wrong, or an empty text.
QString WriteAssignmentFile(const QString& path, const drill::Assignment& assignment);

}  // namespace worksheet
