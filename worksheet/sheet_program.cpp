#include "worksheet/sheet_program.h"

#include <cstdio>

#include <QDir>
#include <QFileInfo>

#include "language/translated.h"
#include "product/facts.h"
#include "product/refusal.h"
#include "worksheet/hand_in_folder.h"
#include "worksheet/sheet_dialog.h"
#include "worksheet/sheet_pdf.h"
#include "worksheet/words.h"

namespace worksheet {

namespace {

// The file named is part of what the user typed: a folder that cannot be
// written is as wrong as a level the game never draws at. `refusal` says what
// could not be written where (%1) and why (%2).
int Written(const QString& refusal, const QString& path, const QString& fault) {
    if (fault.isEmpty()) return 0;
    std::fprintf(stderr, PRODUCT_PROGRAM ": %s\n",
                 refusal.arg(path, fault).toLocal8Bit().constData());
    return product::UsageError;
}

}  // namespace

int WriteSheetFile(const QString& path, const SheetOrder& order) {
    return Written(Words::tr("Das Arbeitsblatt lässt sich nicht nach '%1' schreiben: %2"), path,
                   WriteSheetPdf(path, MakeSheet(order)));
}

int WriteQuiz(const QString& path, QuizFormat format, const SheetOrder& order) {
    return Written(Words::tr("Der Test lässt sich nicht nach '%1' schreiben: %2"), path,
                   WriteQuizFile(path, format, MakeQuiz(MakeSheet(order), language::Translated())));
}

int WriteAssignment(const QString& path, const SheetOrder& order, const HandOut& handOut) {
    const drill::Assignment assignment =
        MakeAssignment(order, handOut, QDateTime::currentDateTimeUtc());
    if (const std::string fault = drill::AssignmentFault(assignment, language::Translated());
        !fault.empty())
        return product::RefuseCommandLine(Words::tr("Die Übung lässt sich so nicht schreiben: %1.")
                                              .arg(QString::fromStdString(fault)));
    // The pupils' work must have somewhere to land before they are given the
    // file; a folder for the file itself is never made.
    const QDir beside = QFileInfo(path).absoluteDir();
    const PreparedFolder handIn =
        beside.exists() ? PrepareHandInFolder(QDir::cleanPath(
                              beside.filePath(QString::fromStdString(assignment.HandIn))))
                        : PreparedFolder{};
    if (!handIn.Fault.isEmpty()) {
        std::fprintf(stderr, PRODUCT_PROGRAM ": %s\n", handIn.Fault.toLocal8Bit().constData());
        return product::UsageError;
    }
    if (const int status = Written(Words::tr("Die Übung lässt sich nicht nach '%1' schreiben: %2"),
                                   path, WriteAssignmentFile(path, assignment));
        status != 0)
        return status;
    std::printf("%s\n", handIn.Line.toLocal8Bit().constData());
    return 0;
}

int RunSheetDialog(const SheetOrder& order, bool seedFixed) {
    SheetDialog dialog(order, seedFixed);
    dialog.exec();
    return 0;
}

}  // namespace worksheet
