/*
 * Writes the class overview as HTML and has QTextDocument lay it out on pages. OverviewDocument()
 * joins the title, a line with the date, the pupils' tables, the table of mistakes and the notes
 * on files. PrintOverview() puts that on a paged device, and WriteOverviewPdf() calls it with a
 * PDF writer over a file that takes its place only at the end. Texts from the records are escaped
 * by the function that builds the fragment around them, since Row() inserts its cells as they are.
 */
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
#include "product/facts.h"
#include "results/cell_text.h"
#include "results/overview_columns.h"
#include "results/words.h"

namespace results {
namespace {

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

struct Cell {
    // Already HTML: whoever fills a cell with a text from outside passes it through Escaped()
    // first.
    QString Text;
    bool Number = false;
};

bool IsNumber(CellKind kind) { return kind == CellKind::Count || kind == CellKind::Percent; }

QString HeaderText(const std::string& header) {
    // Escaping comes first; the other way round the inserted <br> would itself be escaped and
    // printed as letters.
    return Escaped(ToQString(header)).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

// One table row, each cell in the given tag, th or td. All values go in with a single arg() call,
// which fills the places in one pass: a login such as a%3 stays as it is, where chained calls
// would take it for a place to fill.
QString Row(const QList<Cell>& cells, const char* tag) {
    QString row = QStringLiteral("<tr>");
    for (const Cell& cell : cells)
        row += QStringLiteral("<%1%2>%3</%1>")
                   .arg(QLatin1String(tag),
                        cell.Number ? QStringLiteral(" align=\"right\"") : QString(), cell.Text);
    return row + QStringLiteral("</tr>");
}

// The pupils of one assignment, or of no assignment, under a heading that
// names it once; `heading` empty for none. The short headings in the table's
// head, which the document repeats on every page.
QString PupilTable(const std::vector<const reading::PupilEntry*>& pupils, const QString& heading) {
    const drill::Language& language = language::Translated();
    const std::vector<OverviewColumn> columns = OverviewColumns(language);
    // The assignment's column is left out, because each table holds the pupils of one assignment
    // only. The loop over the cells below must skip the same index, or figures would stand under
    // the wrong heading.
    QList<Cell> headers;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (i != AssignmentColumn)
            headers << Cell{HeaderText(columns[i].Header), IsNumber(columns[i].Kind)};
    QString html =
        heading.isEmpty() ? QString() : QStringLiteral("<h2>%1</h2>").arg(Escaped(heading));
    html += QStringLiteral(
                "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                "<thead>") +
            Row(headers, "th") + QStringLiteral("</thead><tbody>");
    for (const reading::PupilEntry* pupil : pupils) {
        QList<Cell> cells;
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (i != AssignmentColumn)
                cells << Cell{Escaped(DisplayText(OverviewCell(pupil->Figures, i, language),
                                                  columns[i].Kind)),
                              IsNumber(columns[i].Kind)};
        html += Row(cells, "td");
    }
    return html + QStringLiteral("</tbody></table>");
}

// What the short headings mean, once below the tables.
QString Legend() {
    QStringList meanings;
    // A heading that is its own explanation, such as the German "Spiele", is left out. In the
    // others the line break becomes a blank, as the legend is running text.
    for (const OverviewColumn& column : OverviewColumns(language::Translated()))
        if (column.Header != column.Meaning)
            meanings
                << HeaderText(column.Header).replace(QStringLiteral("<br>"), QStringLiteral(" ")) +
                       QStringLiteral(": ") + Escaped(ToQString(column.Meaning));
    return QStringLiteral("<p>") + meanings.join(QStringLiteral("; ")) + QStringLiteral(".</p>");
}

// A table per assignment and one for the free games and learning records; a
// heading over each only where there is more than one, the document's title
// naming the only one.
QString PupilTables(const reading::ClassReading& classReading) {
    // Id and heading in the order of printing: the assignments first, then the empty id, which
    // gathers the pupils whose figures name no assignment.
    std::vector<std::pair<std::string, QString>> groups;
    for (const reading::AssignmentChoice& assignment : reading::AssignmentsIn(classReading))
        groups.emplace_back(assignment.Id,
                            Words::tr("Übung „%1“").arg(QString::fromStdString(assignment.Label)));
    groups.emplace_back(std::string(), Words::tr("Freie Spiele und Lernprotokolle"));
    QString html;
    for (const auto& [id, heading] : groups) {
        // Pointers into the reading, which outlives this call, so no entry is copied.
        std::vector<const reading::PupilEntry*> pupils;
        for (const reading::PupilEntry& pupil : classReading.Pupils)
            if (pupil.Figures.AssignmentId == id) pupils.push_back(&pupil);
        // The last group is added whether or not it has pupils; without this check an empty one
        // would print a bare table head.
        if (pupils.empty()) continue;
        // When one group holds everybody there is no second table to tell it from. With 24 pupils,
        // a group of 24 gets no heading, while groups of 20 and 4 each get theirs.
        html +=
            PupilTable(pupils, pupils.size() == classReading.Pupils.size() ? QString() : heading);
    }
    return html + Legend();
}

// The bars are one coloured pixel, stretched: paper and PDF keep them as
// they keep the text.
const QUrl BarImage(QStringLiteral(PRODUCT_PROGRAM ":bar"));

// The length is the count's share of the largest, multiplied before dividing so that whole numbers
// suffice: 3 of 12 gives 3 * 300 / 12 = 75. A very small share would come to 0, as 1 of 400 does,
// and is raised to 1 so that a mistake that was made still shows.
QString Bar(int64_t count, int64_t largest) {
    constexpr int64_t LongestBar = 300;
    // A count of 0 leaves its cell without a bar. The test of the largest count keeps a zero out
    // of the division below.
    if (count <= 0 || largest <= 0) return {};
    return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"12\">")
        .arg(BarImage.toString())
        .arg(std::max<int64_t>(1, count * LongestBar / largest));
}

QString MistakeTable(const reading::ClassReading& classReading) {
    const reading::MistakeCounts counts = reading::ClassMistakes(classReading.Figures());
    // One measure for all the bars, so that their lengths can be compared from row to row.
    const int64_t largest = *std::max_element(counts.cbegin(), counts.cend());
    QString html =
        QStringLiteral("<h2>%1</h2>").arg(Escaped(Words::tr("Fehlerarten der Klasse"))) +
        QStringLiteral(
            "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">"
            "<thead>") +
        Row({{Escaped(Words::tr("Fehlerart"))}, {Escaped(Words::tr("Anzahl")), true}, {}}, "th") +
        QStringLiteral("</thead>");
    // A kind nobody made keeps its row, with a 0 and no bar, so the rows are the same for every
    // class.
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
    // Path and reason enter the sentence in one arg() call, so a file name that contains %2 is not
    // filled in by mistake.
    for (const reading::FileNote& note : classReading.Notes)
        html += QStringLiteral("<li>%1</li>")
                    .arg((note.LeftOut ? Words::tr("%1 – nicht gezeigt: %2")
                                       : Words::tr("%1 – gezeigt, aber: %2"))
                             .arg(Escaped(note.Path), Escaped(note.Reason)));
    return html + QStringLiteral("</ul>");
}

}  // namespace

QString OverviewTitle(const reading::ClassReading& classReading,
                      const std::string& chosenAssignment) {
    const QString title = Words::tr("Auswertung: Klassenübersicht");
    const std::vector<reading::AssignmentChoice> assignments = reading::AssignmentsIn(classReading);
    // The chosen id is only looked up here; whether it gets into the title is decided by the rows
    // below. An id that is not among the reading's assignments falls back on the first of them.
    const auto chosen = std::find_if(assignments.cbegin(), assignments.cend(),
                                     [&](const reading::AssignmentChoice& assignment) {
                                         return assignment.Id == chosenAssignment;
                                     });
    // With no assignments at all this is the end iterator, which is why the next condition tests
    // for it before named->Id is read.
    const auto named = chosen != assignments.cend() ? chosen : assignments.cbegin();
    // Named only where every row is of it: else each assignment's table has its heading.
    const bool onlyOne = named != assignments.cend() &&
                         std::all_of(classReading.Pupils.cbegin(), classReading.Pupils.cend(),
                                     [&](const reading::PupilEntry& pupil) {
                                         return pupil.Figures.AssignmentId == named->Id;
                                     });
    if (onlyOne)
        return Words::tr("%1, Übung „%2“").arg(title, QString::fromStdString(named->Label));
    return title;
}

std::unique_ptr<QTextDocument> OverviewDocument(const reading::ClassReading& classReading,
                                                const std::string& chosenAssignment) {
    auto document = std::make_unique<QTextDocument>();
    QImage bar(1, 1, QImage::Format_RGB32);
    bar.fill(QColor(0x3a, 0x6e, 0xa5));
    // The document finds the picture for Bar()'s image address among its own resources, so no
    // image file is needed.
    document->addResource(QTextDocument::ImageResource, BarImage, bar);
    // The number of pupils is handed to tr() itself, which picks the singular or plural wording
    // for %n; the date then fills the %1 that is left.
    document->setHtml(QStringLiteral("<h1>%1</h1><p>%2</p>")
                          .arg(Escaped(OverviewTitle(classReading, chosenAssignment)),
                               Escaped(Words::tr("Stand: %1, %n Schüler", nullptr,
                                                 static_cast<int>(classReading.Pupils.size()))
                                           .arg(QDate::currentDate().toString(DateFormat())))) +
                      PupilTables(classReading) + MistakeTable(classReading) +
                      NoteList(classReading));
    return document;
}

void PrintOverview(const reading::ClassReading& classReading, const std::string& chosenAssignment,
                   QPagedPaintDevice& device) {
    // Set before printing, because the lines and page breaks are laid out for the page the device
    // has at that moment.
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
        // The writer lives in a block of its own, so it has finished with the file before commit()
        // closes and renames it.
        QPdfWriter writer(&file);
        // Title and paper size are set before PrintOverview() starts the first page.
        writer.setTitle(OverviewTitle(classReading, chosenAssignment));
        writer.setPageSize(language::UsersPaper());
        PrintOverview(classReading, chosenAssignment, writer);
    }
    // Also the place where an earlier failed write comes to light: commit() then returns false,
    // and the file at the path stays as it was.
    if (!file.commit()) {
        problem = file.errorString();
        return false;
    }
    return true;
}

}  // namespace results
