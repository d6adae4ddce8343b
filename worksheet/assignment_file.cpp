/*
 * Turns a sheet's order and the teacher's choices into an assignment and writes it to disk as
 * text. MakeAssignment only fills the structure; WriteAssignmentFile serialises it and reports
 * failure through its return value, so a caller must test that for emptiness. The extension test
 * looks at the name alone and does not open the file.
 */
#include "worksheet/assignment_file.h"

#include <string>

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include "drill/vocabulary.h"
#include "language/translated.h"
#include "product/facts.h"

namespace worksheet {
namespace {

QString DefaultTitle(const SheetOrder& order) {
    const drill::SheetRequest& request = order.Request;
    // A practice sheet is named after whom it is for, and its problem kinds are left out. The
    // count goes in for %n during translation; the two-argument arg then fills both places in one
    // pass, so a "%2" inside a name stays as it is.
    if (order.Practice)
        return QCoreApplication::translate("worksheet",
                                           "Übungsblatt für %1 – Stufe %2, %n Aufgaben", nullptr,
                                           request.Count)
            .arg(QString::fromStdString(order.Practice->For), QString::number(request.Level));
    QStringList kinds;
    for (const drill::ProblemKind kind : request.Kinds)
        kinds << QString::fromStdString(drill::QuantityName(kind, language::Translated()));
    return QCoreApplication::translate("worksheet", "Prozentrechnung – Stufe %1, %n Aufgaben (%2)",
                                       nullptr, request.Count)
        .arg(QString::number(request.Level), kinds.join(QStringLiteral(", ")));
}

}  // namespace

bool IsAssignmentFile(const QString& path) {
    // Names from other systems and cameras' habits come in capitals too.
    return QFileInfo(path).suffix().compare(QStringLiteral(PRODUCT_PROGRAM), Qt::CaseInsensitive) ==
           0;
}

drill::Assignment MakeAssignment(const SheetOrder& order, const HandOut& handOut,
                                 const QDateTime& now) {
    drill::Assignment assignment;
    // Unique enough for a class: two assignments of one teacher differ in the
    // second they were made or in their seed.
    assignment.Id = (now.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss")) +
                     QStringLiteral("-%1").arg(order.Seed))
                        .toStdString();
    // A title of blanks alone counts as empty and gets the default.
    const QString title = handOut.Title.trimmed();
    assignment.Title = (title.isEmpty() ? DefaultTitle(order) : title).toStdString();
    assignment.Request = order.Request;
    assignment.Seed = order.Seed;
    // Without practice the aim keeps the value a new Assignment starts with.
    if (order.Practice) assignment.Aim = order.Practice->Aim;
    assignment.PerPupil = handOut.PerPupil;
    assignment.HandIn = handOut.HandIn.toStdString();
    return assignment;
}

QString WriteAssignmentFile(const QString& path, const drill::Assignment& assignment) {
    const std::string text = drill::WriteAssignment(assignment, language::Translated());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(text.data(), static_cast<qint64>(text.size())) !=
        static_cast<qint64>(text.size())) {
        file.cancelWriting();
        return file.errorString();
    }
    // Until commit renames the temporary file, a file already at `path` stays untouched; the
    // returns above leave it so.
    if (!file.commit()) return file.errorString();
    return {};
}

}  // namespace worksheet
