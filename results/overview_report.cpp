#include "results/overview_report.h"

#include <algorithm>

#include <QColor>
#include <QDate>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <QUrl>

#include "language/paper.h"
#include "language/translated.h"
#include "results/cell_text.h"
#include "results/overview_columns.h"
#include "results/words.h"

namespace results {
namespace {

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

struct Cell {
    QString Text;
    bool Number = false;
};

QString Row(const QList<Cell>& cells, const char* tag) {
    QString row = QStringLiteral("<tr>");
    for (const Cell& cell : cells)
        row += QStringLiteral("<%1%2>%3</%1>")
                   .arg(QLatin1String(tag),
                        cell.Number ? QStringLiteral(" align=\"right\"") : QString(),
                        Escaped(cell.Text));
    return row + QStringLiteral("</tr>");
}

bool IsNumber(CellKind kind) { return kind == CellKind::Count || kind == CellKind::Percent; }

// The short headings in the table's head, which the document repeats on
// every page, and what the short ones mean below the table.
QString PupilTable(const reading::ClassReading& classReading) {
    const drill::Language& language = language::Translated();
    const std::vector<OverviewColumn> columns = OverviewColumns(language);
    QList<Cell> headers;
    QStringList meanings;
    for (const OverviewColumn& column : columns) {
        headers << Cell{ToQString(column.Header), IsNumber(column.Kind)};
        if (column.Header != column.Meaning)
            meanings << Escaped(ToQString(column.Header)) + QStringLiteral(": ") +
                            Escaped(ToQString(column.Meaning));
    }
    QString html = QStringLiteral(
                       "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                       "<thead>") +
                   Row(headers, "th") + QStringLiteral("</thead><tbody>");
    for (const reading::PupilEntry& pupil : classReading.Pupils) {
        QList<Cell> cells;
        for (std::size_t i = 0; i < columns.size(); ++i)
            cells << Cell{DisplayText(OverviewCell(pupil.Figures, i, language), columns[i].Kind),
                          IsNumber(columns[i].Kind)};
        html += Row(cells, "td");
    }
    return html + QStringLiteral("</tbody></table><p>") + meanings.join(QStringLiteral("; ")) +
           QStringLiteral(".</p>");
}

// The bars are one coloured pixel, stretched: paper and PDF keep them as
// they keep the text.
const QUrl BarImage(QStringLiteral("talmiron:bar"));

QString Bar(int64_t count, int64_t largest) {
    constexpr int64_t LongestBar = 300;
    if (count <= 0 || largest <= 0) return {};
    return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"12\">")
        .arg(BarImage.toString())
        .arg(std::max<int64_t>(1, count * LongestBar / largest));
}

QString MistakeTable(const reading::ClassReading& classReading) {
    const reading::MistakeCounts counts = reading::ClassMistakes(classReading.Figures());
    const int64_t largest = *std::max_element(counts.cbegin(), counts.cend());
    QString html = QStringLiteral("<h2>%1</h2>").arg(Escaped(Words::tr("Fehlerarten der Klasse"))) +
                   QStringLiteral(
                       "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">"
                       "<thead>") +
                   Row({{Words::tr("Fehlerart")}, {Words::tr("Anzahl"), true}, {}}, "th") +
                   QStringLiteral("</thead>");
    for (const drill::Mistake mistake : drill::WrongAnswerKinds) {
        const int64_t count = reading::CountOf(counts, mistake);
        html += QStringLiteral(
                    "<tr><td>%1</td><td align=\"right\">%2</td>"
                    "<td width=\"60%\">%3</td></tr>")
                    .arg(Escaped(ToQString(drill::MistakeName(mistake, language::Translated()))),
                         QString::number(count), Bar(count, largest));
    }
    return html + QStringLiteral("</table>");
}

QString NoteList(const reading::ClassReading& classReading) {
    if (classReading.Notes.empty()) return {};
    QString html = QStringLiteral("<h2>%1</h2><ul>")
                       .arg(Escaped(Words::tr("Nicht oder mit Vorbehalt gezeigte Dateien")));
    for (const reading::FileNote& note : classReading.Notes)
        html +=
            QStringLiteral("<li>%1</li>")
                .arg((note.LeftOut ? QStringLiteral("%1: %2") : Words::tr("%1: gezeigt, aber %2"))
                         .arg(Escaped(note.Path), Escaped(note.Reason)));
    return html + QStringLiteral("</ul>");
}

}  // namespace

QString OverviewTitle(const reading::ClassReading& classReading,
                      const std::string& chosenAssignment) {
    const QString title = Words::tr("Auswertung: Klassenübersicht");
    const std::vector<reading::AssignmentChoice> assignments = reading::AssignmentsIn(classReading);
    const auto chosen = std::find_if(assignments.cbegin(), assignments.cend(),
                                     [&](const reading::AssignmentChoice& assignment) {
                                         return assignment.Id == chosenAssignment;
                                     });
    if (chosen != assignments.cend() || assignments.size() == 1)
        return Words::tr("%1, Übung „%2“")
            .arg(title, QString::fromStdString(
                            (chosen != assignments.cend() ? *chosen : assignments.front()).Label));
    return title;
}

std::unique_ptr<QTextDocument> OverviewDocument(const reading::ClassReading& classReading,
                                                const std::string& chosenAssignment) {
    auto document = std::make_unique<QTextDocument>();
    QImage bar(1, 1, QImage::Format_RGB32);
    bar.fill(QColor(0x3a, 0x6e, 0xa5));
    document->addResource(QTextDocument::ImageResource, BarImage, bar);
    document->setHtml(QStringLiteral("<h1>%1</h1><p>%2</p>")
                          .arg(Escaped(OverviewTitle(classReading, chosenAssignment)),
                               Escaped(Words::tr("Stand: %1, %2 Schüler")
                                           .arg(QDate::currentDate().toString(DateFormat()),
                                                QString::number(classReading.Pupils.size())))) +
                      PupilTable(classReading) + MistakeTable(classReading) +
                      NoteList(classReading));
    return document;
}

void PrintOverview(const reading::ClassReading& classReading, const std::string& chosenAssignment,
                   QPagedPaintDevice& device) {
    device.setPageOrientation(QPageLayout::Landscape);
    OverviewDocument(classReading, chosenAssignment)->print(&device);
}

bool WriteOverviewPdf(const QString& path, const reading::ClassReading& classReading,
                      const std::string& chosenAssignment, QString& problem) {
    // Written beside and renamed: a failed write leaves no half a PDF.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        problem = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setTitle(OverviewTitle(classReading, chosenAssignment));
        writer.setPageSize(language::UsersPaper());
        PrintOverview(classReading, chosenAssignment, writer);
    }
    if (!file.commit()) {
        problem = file.errorString();
        return false;
    }
    return true;
}

}  // namespace results
