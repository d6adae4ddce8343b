#include "results/overview_report.h"

#include <QDate>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

#include "results/cell_text.h"
#include "results/overview_columns.h"

namespace results {
namespace {

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

QString Row(const QStringList& cells, const char* tag) {
    QString row = QStringLiteral("<tr>");
    for (const QString& cell : cells)
        row += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), Escaped(cell));
    return row + QStringLiteral("</tr>");
}

QString PupilTable(const ClassReading& reading) {
    const std::vector<OverviewColumn>& columns = OverviewColumns();
    QStringList headers;
    for (const OverviewColumn& column : columns) headers << ToQString(column.Header);
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">") +
                   Row(headers, "th");
    for (const PupilEntry& pupil : reading.Pupils) {
        QStringList cells;
        for (std::size_t i = 0; i < columns.size(); ++i)
            cells << DisplayText(OverviewCell(pupil.Figures, i), columns[i].Kind);
        html += Row(cells, "td");
    }
    return html + QStringLiteral("</table>");
}

QString MistakeTable(const ClassReading& reading) {
    const MistakeCounts counts = ClassMistakes(reading.Figures());
    QString html = QStringLiteral(
                       "<h2>Fehlerarten der Klasse</h2>"
                       "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">") +
                   Row({QStringLiteral("Fehlerart"), QStringLiteral("Anzahl")}, "th");
    for (const Mistake mistake : drill::WrongAnswerKinds)
        html +=
            Row({ToQString(MistakeName(mistake)), QString::number(CountOf(counts, mistake))}, "td");
    return html + QStringLiteral("</table>");
}

QString NoteList(const ClassReading& reading) {
    if (reading.Notes.empty()) return {};
    QString html = QStringLiteral("<h2>Nicht oder mit Vorbehalt gezeigte Dateien</h2><ul>");
    for (const FileNote& note : reading.Notes)
        html += QStringLiteral("<li>%1: %2%3</li>")
                    .arg(Escaped(note.Path),
                         note.LeftOut ? QString() : QStringLiteral("gezeigt, aber "),
                         Escaped(note.Reason));
    return html + QStringLiteral("</ul>");
}

}  // namespace

std::unique_ptr<QTextDocument> OverviewDocument(const ClassReading& reading) {
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(QStringLiteral("<h1>Auswertung: Klassenübersicht</h1><p>Stand: %1, %2 "
                                     "Schüler</p>")
                          .arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")))
                          .arg(reading.Pupils.size()) +
                      PupilTable(reading) + MistakeTable(reading) + NoteList(reading));
    return document;
}

void PrintOverview(const ClassReading& reading, QPagedPaintDevice& device) {
    device.setPageOrientation(QPageLayout::Landscape);
    OverviewDocument(reading)->print(&device);
}

bool WriteOverviewPdf(const QString& path, const ClassReading& reading, QString& problem) {
    // Written beside and renamed: a failed write leaves no half a PDF.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        problem = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("Auswertung: Klassenübersicht"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        PrintOverview(reading, writer);
    }
    if (!file.commit()) {
        problem = file.errorString();
        return false;
    }
    return true;
}

}  // namespace results
