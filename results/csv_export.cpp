/*
 * Turns the pupils' figures into CSV bytes and puts them into a file. OverviewCsv() builds one
 * list of texts for the headings and one per pupil, and Line() makes each a finished line, passing
 * every text through Field(). Headings and rows walk the same columns and the same kinds of
 * mistake, which keeps each count under its name.
 */
#include "results/csv_export.h"

#include <algorithm>

#include <QLocale>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include "language/translated.h"
#include "results/cell_text.h"
#include "results/overview_columns.h"

namespace results {
namespace {

// A spreadsheet whose numbers have a decimal comma separates its fields by
// semicolons, one with a decimal point by commas.
QChar Separator() {
    return QLocale().decimalPoint() == QStringLiteral(",") ? QLatin1Char(';') : QLatin1Char(',');
}

QString Field(QString text, QChar separator) {
    // A text a spreadsheet would take for a formula is written as text: a
    // record is a pupil's file, and its login is whatever the file says.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // Done before quoting is decided, so that the apostrophe lands inside the quotes: with
    // semicolons, =1;2 becomes "'=1;2".
    if (!text.isEmpty() && formulaStarts.contains(text.front())) text.prepend(QLatin1Char('\''));
    // Quotes are needed where a quote, a line break or this file's separator would end the field
    // early, and where blanks at either end might be dropped by a reader.
    const QString special = QStringLiteral("\"\r\n") + separator;
    const bool quote =
        std::any_of(text.cbegin(), text.cend(), [&](QChar c) { return special.contains(c); }) ||
        text != text.trimmed();
    if (!quote) return text;
    // A quote inside is doubled before the outer ones are added: a"b becomes "a""b".
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString Header(const OverviewColumn& column) {
    const QString header = ToQString(column.Meaning);
    return column.Kind == CellKind::Percent ? header + QStringLiteral(" (%)") : header;
}

QByteArray Line(const QStringList& fields) {
    const QChar separator = Separator();
    QStringList quoted;
    for (const QString& field : fields) quoted << Field(field, separator);
    return quoted.join(separator).toUtf8() + "\r\n";
}

}  // namespace

QByteArray OverviewCsv(const std::vector<reading::PupilFigures>& pupils) {
    const drill::Language& language = language::Translated();
    const std::vector<OverviewColumn> columns = OverviewColumns(language);
    QStringList headers;
    for (const OverviewColumn& column : columns) headers << Header(column);
    for (const drill::Mistake mistake : drill::WrongAnswerKinds)
        headers << ToQString(drill::MistakeName(mistake, language));
    // The byte order mark stands once, ahead of the first line only.
    QByteArray csv = "\xEF\xBB\xBF" + Line(headers);
    for (const reading::PupilFigures& pupil : pupils) {
        QStringList fields;
        for (std::size_t i = 0; i < columns.size(); ++i)
            fields << SpreadsheetText(OverviewCell(pupil, i, language), columns[i].Kind);
        for (const drill::Mistake mistake : drill::WrongAnswerKinds)
            fields << QString::number(reading::CountOf(pupil.Mistakes, mistake));
        csv += Line(fields);
    }
    return csv;
}

bool WriteOverviewCsv(const QString& path, const std::vector<reading::PupilFigures>& pupils,
                      QString& problem) {
    QSaveFile file(path);
    // The first step to fail ends the chain. Without a successful commit() the temporary file is
    // dropped and whatever stood at the path before stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(OverviewCsv(pupils)) < 0 || !file.commit()) {
        problem = file.errorString();
        return false;
    }
    return true;
}

}  // namespace results
