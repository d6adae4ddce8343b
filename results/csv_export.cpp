#include "results/csv_export.h"

#include <algorithm>

#include <QSaveFile>
#include <QString>
#include <QStringList>

#include "results/cell_text.h"
#include "results/overview_columns.h"

namespace results {
namespace {

QString Field(QString text) {
    // A text a spreadsheet would take for a formula is written as text: a
    // record is a pupil's file, and its login is whatever the file says.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front())) text.prepend(QLatin1Char('\''));
    static const QString special = QStringLiteral(";\"\r\n");
    const bool quote =
        std::any_of(text.cbegin(), text.cend(), [](QChar c) { return special.contains(c); }) ||
        text != text.trimmed();
    if (!quote) return text;
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString Header(const OverviewColumn& column) {
    const QString header = ToQString(column.Meaning);
    return column.Kind == CellKind::Percent ? header + QStringLiteral(" (%)") : header;
}

QByteArray Line(const QStringList& fields) {
    QStringList quoted;
    for (const QString& field : fields) quoted << Field(field);
    return quoted.join(QLatin1Char(';')).toUtf8() + "\r\n";
}

}  // namespace

QByteArray OverviewCsv(const std::vector<PupilFigures>& pupils) {
    const std::vector<OverviewColumn>& columns = OverviewColumns();
    QStringList headers;
    for (const OverviewColumn& column : columns) headers << Header(column);
    for (const Mistake mistake : drill::WrongAnswerKinds)
        headers << ToQString(MistakeName(mistake));
    QByteArray csv = "\xEF\xBB\xBF" + Line(headers);
    for (const PupilFigures& pupil : pupils) {
        QStringList fields;
        for (std::size_t i = 0; i < columns.size(); ++i)
            fields << SpreadsheetText(OverviewCell(pupil, i), columns[i].Kind);
        for (const Mistake mistake : drill::WrongAnswerKinds)
            fields << QString::number(CountOf(pupil.Mistakes, mistake));
        csv += Line(fields);
    }
    return csv;
}

bool WriteOverviewCsv(const QString& path, const std::vector<PupilFigures>& pupils,
                      QString& problem) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(OverviewCsv(pupils)) < 0 || !file.commit()) {
        problem = file.errorString();
        return false;
    }
    return true;
}

}  // namespace results
