// The worksheet on paper, read back as a PDF reader reads it: every question
// of the game's tasks, a page of solutions that the game itself judges right,
// the same text from the same seed, fonts embedded; and a device that takes
// nothing, told apart from one that took the sheet.
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <set>
#include <vector>

#include "tests/support/invariants.h"
#include "tests/worksheet/pdf_text.h"
#include "tests/worksheet/sheet_checks.h"
#include "worksheet/print_failure.h"
#include "worksheet/sheet_painter.h"
#include "worksheet/sheet_pdf.h"

using worksheet::test::Flattened;
using worksheet::test::PdfFonts;
using worksheet::test::PdfPages;

namespace {

std::vector<drill::ProblemKind> Kinds(const QString& list) {
    std::vector<drill::ProblemKind> kinds;
    for (const QString& name : list.split(QLatin1Char(',')))
        if (const auto kind = drill::KindNamed(name.toStdString())) kinds.push_back(*kind);
    return kinds;
}

// One solution as the paper shows it.
struct ReadSolution {
    int Number = 0;
    QString AskedQuantity, Correction, Formula;
};

// The solutions in the flattened text of the solution pages: "12. Prozentwert?
// 37 1/2 kg W = G * p/100 ; ...", each up to the next one.
std::vector<ReadSolution> ReadSolutions(const QString& text) {
    static const QRegularExpression solution(
        QStringLiteral("(\\d+)\\. ((?:Prozentsatz|Prozentwert|Grundwert)\\?) (.+?) ([pWG] = .+?)"
                       "(?= \\d+\\. (?:Prozentsatz|Prozentwert|Grundwert)\\?|$)"));
    std::vector<ReadSolution> read;
    for (auto match = solution.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        read.push_back(
            {found.captured(1).toInt(), found.captured(2), found.captured(3), found.captured(4)});
    }
    return read;
}

// The page's foot: the sheet's number and the page.
QString WithoutFooter(const QString& page) {
    static const QRegularExpression footer(
        QStringLiteral("Arbeitsblatt Nr\\. \\d+ · \\S+\\s+Seite \\d+ von \\d+"));
    return QString(page).remove(footer);
}

}  // namespace

class SheetPaperTest : public QObject {
    Q_OBJECT
private slots:
    void paperHoldsTheTasksAndRightSolutions_data();
    void paperHoldsTheTasksAndRightSolutions();
    void fontsAreEmbeddedWithTheirCharacters();
    void aDeviceThatTakesNothingIsAFailure();
};

void SheetPaperTest::paperHoldsTheTasksAndRightSolutions_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<uint>("seed");
    QTest::addColumn<bool>("solutions");

    QTest::newRow("level 1, one task: the smallest sheet") << 1 << 1 << "p,W,G" << 1u << true;
    QTest::newRow("level 1, 60 tasks: every unit, many pages") << 1 << 60 << "p,W,G" << 2u << true;
    QTest::newRow("level 8, 60 tasks: the top of the table") << 8 << 60 << "p,W,G" << 3u << true;
    QTest::newRow("level 6, rates only: thirds of a percent") << 6 << 12 << "p" << 4u << true;
    QTest::newRow("level 7, values only: halves and eighths") << 7 << 12 << "W" << 5u << true;
    QTest::newRow("level 3, bases only") << 3 << 12 << "G" << 6u << true;
    QTest::newRow("level 5, values and bases, seed 0") << 5 << 20 << "W,G" << 0u << true;
    QTest::newRow("level 2, the largest seed") << 2 << 8 << "p,W,G" << 4294967295u << true;
    QTest::newRow("level 4, without solutions") << 4 << 10 << "p,W,G" << 7u << false;
}

void SheetPaperTest::paperHoldsTheTasksAndRightSolutions() {
    QFETCH(int, level);
    QFETCH(int, count);
    QFETCH(QString, kinds);
    QFETCH(uint, seed);
    QFETCH(bool, solutions);
    worksheet::SheetOrder order;
    order.Request = {level, count, Kinds(kinds)};
    order.Seed = seed;
    order.WithSolutions = solutions;
    QCOMPARE(drill::RequestFault(order.Request), std::string());
    const worksheet::Sheet sheet = worksheet::MakeSheet(order);

    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    QCOMPARE(worksheet::WriteSheetPdf(path, sheet), QString());
    const QStringList pages = PdfPages(path);
    QVERIFY2(!pages.isEmpty(), "pdftotext (poppler-utils) reads no text");
    QVERIFY(pages.first().contains(QStringLiteral("Prozentrechnung – Arbeitsblatt")));
    for (const char* field : {"Name:", "Klasse:", "Datum:"})
        QVERIFY2(pages.first().contains(QString::fromUtf8(field)), field);
    QVERIFY(pages.first().contains(QStringLiteral("Spielstärke %1").arg(level)));
    QVERIFY(pages.first().contains(QStringLiteral("Für")));
    QVERIFY(pages.first().contains(QStringLiteral("Maß")));

    // The solutions begin a page of their own, and only if asked for.
    qsizetype firstSolutionPage = pages.size();
    for (qsizetype index = 0; index < pages.size(); ++index)
        if (pages[index].trimmed().startsWith(QStringLiteral("Lösungen"))) {
            firstSolutionPage = index;
            break;
        }
    QCOMPARE(firstSolutionPage < pages.size(), solutions);
    QVERIFY(firstSolutionPage > 0);

    QString taskText, solutionText;
    for (qsizetype index = 0; index < pages.size(); ++index)
        (index < firstSolutionPage ? taskText : solutionText) += WithoutFooter(pages[index]) + " ";
    taskText = Flattened(taskText);
    solutionText = Flattened(solutionText);
    QVERIFY(!taskText.contains(QStringLiteral("Lösungen")));

    // Every question, numbered, in order, with the unit its answer line ends in.
    const std::set<int32_t> rates = drill::test::RatesDrawnAt(level);
    qsizetype from = 0;
    int number = 0;
    for (const drill::SheetTask& task : sheet.Tasks) {
        const QString question = QStringLiteral("%1. %2").arg(++number).arg(
            Flattened(QString::fromStdString(task.Task.QuestionText)));
        const qsizetype at = taskText.indexOf(question, from);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("missing: ") + question));
        from = at + question.size();
        const QString answerLine =
            QStringLiteral("Antwort: %1").arg(QString::fromStdString(task.Answer.Unit));
        QCOMPARE(taskText.mid(from, answerLine.size() + 1), QStringLiteral(" ") + answerLine);
        QVERIFY2(rates.contains(task.Task.P6), qPrintable(question));
    }

    // Every solution as the paper gives it, read and judged by the game.
    const std::vector<ReadSolution> read = ReadSolutions(solutionText);
    QCOMPARE(read.size(), solutions ? sheet.Tasks.size() : 0u);
    for (size_t index = 0; index < read.size(); ++index) {
        const drill::SheetTask& task = sheet.Tasks[index];
        const ReadSolution& onPaper = read[index];
        QCOMPARE(onPaper.Number, static_cast<int>(index) + 1);
        QCOMPARE(onPaper.AskedQuantity, QString::fromStdString(task.Answer.AskedQuantity));
        QCOMPARE(onPaper.Formula, Flattened(QString::fromStdString(task.Answer.Formula)));
        const std::string why =
            drill::test::WhyNotRight(task.Task, onPaper.Correction.toStdString());
        QVERIFY2(why.empty(), why.c_str());
    }

    // The same seed, the same sheet.
    const QString again = folder.filePath(QStringLiteral("again.pdf"));
    QCOMPARE(worksheet::WriteSheetPdf(again, worksheet::MakeSheet(order)), QString());
    QCOMPARE(PdfPages(again), pages);
}

void SheetPaperTest::fontsAreEmbeddedWithTheirCharacters() {
    worksheet::SheetOrder order;
    order.Request = {1, 60, Kinds(QStringLiteral("p,W,G"))};
    order.Seed = 2;
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    QCOMPARE(worksheet::WriteSheetPdf(path, worksheet::MakeSheet(order)), QString());

    const QStringList fonts = PdfFonts(path);
    QVERIFY2(!fonts.isEmpty(), "pdffonts (poppler-utils) lists no font");
    QStringList families;
    for (const QString& font : fonts) {
        // name type... emb sub uni object ID: embedded, with a map back to the
        // characters, so that the text can be found and copied.
        const QStringList columns = font.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY2(columns.size() >= 6, qPrintable(font));
        QCOMPARE(columns[columns.size() - 5], QStringLiteral("yes"));
        QCOMPARE(columns[columns.size() - 3], QStringLiteral("yes"));
        families << columns.first();
    }
    QVERIFY2(!families.filter(QStringLiteral("LiberationSerif")).isEmpty(),
             qPrintable(families.join(' ')));
    QVERIFY2(!families.filter(QStringLiteral("LiberationSans")).isEmpty(),
             qPrintable(families.join(' ')));

    // The tasks of this sheet carry every special unit; the reader gets each back.
    const QString text = PdfPages(path).join(QLatin1Char(' '));
    for (const char* characters : {"m²", "m³", "€", "ä", "ö", "ü", "ß"})
        QVERIFY2(text.contains(QString::fromUtf8(characters)), characters);
}

// Printing to a file where none can be made is the failure a teacher can meet
// without a printer: Qt's painter does not begin.
void SheetPaperTest::aDeviceThatTakesNothingIsAFailure() {
    worksheet::SheetOrder order;
    order.Request = {1, 4, Kinds(QStringLiteral("p,W,G"))};
    const worksheet::Sheet sheet = worksheet::MakeSheet(order);
    const QTemporaryDir folder;
    const QString nowhere = folder.filePath(QStringLiteral("fehlt/blatt.pdf"));
    const QString written = folder.filePath(QStringLiteral("blatt.pdf"));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(worksheet::SheetPageLayout());
    printer.setOutputFileName(nowhere);
    QVERIFY(!worksheet::PaintSheet(printer, sheet));
    QCOMPARE(worksheet::WhyNotPrinted(printer),
             QStringLiteral("Die Datei „%1“ lässt sich nicht schreiben.").arg(nowhere));
    QVERIFY(!QFileInfo::exists(nowhere));

    printer.setOutputFileName(written);
    QVERIFY(worksheet::PaintSheet(printer, sheet));
    QVERIFY(QFileInfo(written).size() > 0);
}

QTEST_MAIN(SheetPaperTest)
#include "sheet_paper_test.moc"
