#include "worksheet/sheet_program.h"

#include <cstdio>

#include "product/facts.h"
#include "product/refusal.h"
#include "worksheet/sheet_dialog.h"
#include "worksheet/sheet_pdf.h"

namespace worksheet {

namespace {

// The file named is part of what the user typed: a folder that cannot be
// written is as wrong as a level the game never draws at.
int Written(const QString& what, const QString& path, const QString& fault) {
    if (fault.isEmpty()) return 0;
    std::fprintf(stderr, PRODUCT_PROGRAM ": cannot write the %s to '%s': %s\n",
                 what.toLocal8Bit().constData(), path.toLocal8Bit().constData(),
                 fault.toLocal8Bit().constData());
    return product::UsageError;
}

}  // namespace

int WriteSheetFile(const QString& path, const SheetOrder& order) {
    return Written(QStringLiteral("worksheet"), path, WriteSheetPdf(path, MakeSheet(order)));
}

int WriteQuiz(const QString& path, QuizFormat format, const SheetOrder& order) {
    return Written(QStringLiteral("quiz"), path,
                   WriteQuizFile(path, format, MakeQuiz(MakeSheet(order))));
}

int WriteAssignment(const QString& path, const SheetOrder& order, const HandOut& handOut) {
    const drill::Assignment assignment =
        MakeAssignment(order, handOut, QDateTime::currentDateTimeUtc());
    if (const std::string fault = drill::AssignmentFault(assignment); !fault.empty())
        return product::RefuseCommandLine(QString::fromStdString(fault) + QLatin1Char('.'));
    return Written(QStringLiteral("assignment"), path, WriteAssignmentFile(path, assignment));
}

int RunSheetDialog(const SheetOrder& order, bool seedFixed) {
    SheetDialog dialog(order, seedFixed);
    dialog.exec();
    return 0;
}

}  // namespace worksheet
