// The worksheet for a teacher whose desktop speaks English: the paper, its
// questions and solutions, the dialog, a Moodle quiz and a refusal in English,
// on the paper of the teacher's country.
#include <QCheckBox>
#include <QCommandLineParser>
#include <QLabel>
#include <QLocale>
#include <QPageSize>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <variant>

#include "language/translated.h"
#include "language/users_language.h"
#include "tests/worksheet/pdf_text.h"
#include "worksheet/moodle_xml.h"
#include "worksheet/quiz.h"
#include "worksheet/sheet_dialog.h"
#include "worksheet/sheet_options.h"
#include "worksheet/sheet_painter.h"
#include "worksheet/sheet_pdf.h"

using worksheet::test::Flattened;
using worksheet::test::PdfPages;

namespace {

// Words that would give German away in a sentence.
const QRegularExpression German(
    QStringLiteral(R"(\b(Wie|von|sind|der|die|das|ist|und|Aufgabe|Antwort|Lösungen|Seite)\b)"));

// The paper, the dialog and the quiz are all made from this one order. Its numbers come back in
// the expected texts, such as "Level 3 · 12 tasks", "Worksheet no. 7" and "seed 7", so a change
// here means changing those rows too.
worksheet::SheetOrder Order() {
    worksheet::SheetOrder order;
    order.Request.Level = 3;
    order.Request.Count = 12;
    order.Seed = 7;
    return order;
}

// The order the command line makes of `arguments`, or its refusal.
std::variant<worksheet::SheetOrder, QString> Ordered(const QStringList& arguments) {
    // parse() reports an error through its result and leaves it in errorText(), whereas process()
    // would print it and end the test program.
    QCommandLineParser parser;
    const worksheet::SheetOptions options;
    options.AddTo(parser);
    // The parser takes the first entry for the program's name and does not read it as an option.
    // Without it, "--level" would be swallowed and its value left over as a stray argument.
    if (!parser.parse(QStringList{QStringLiteral("talmiron")} + arguments))
        return parser.errorText();
    // A refusal by the options ends in the same QString alternative as a parser error, so a caller
    // can't tell the two apart.
    return options.Order(parser);
}

}  // namespace

class EnglishSheetTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest finds these slots by name: initTestCase runs once before the tests, and a slot ending
    // in _data supplies the rows for the slot without that ending. Rename such a pair together, or
    // the test loses its rows.
    void initTestCase();
    void thePaperIsEnglish_data();
    void thePaperIsEnglish();
    void theQuestionsAreEnglishThroughout();
    void theDialogIsEnglish_data();
    void theDialogIsEnglish();
    void theMoodleQuizIsEnglish_data();
    void theMoodleQuizIsEnglish();
    void theCommandLineSpeaksEnglish_data();
    void theCommandLineSpeaksEnglish();
    void thePaperIsTheCountrys_data();
    void thePaperIsTheCountrys();

private:
    // Removed with its contents when the test object goes; the pages are read out before that.
    QTemporaryDir folder_;
    // Filled once by initTestCase and only read afterwards, so the tests of the paper don't depend
    // on their order.
    QStringList pages_;
};

// Draws the sheet once for the tests that look at the paper. If a check fails here, QtTest runs
// none of the tests, so they can index pages_ without testing for an empty list.
void EnglishSheetTest::initTestCase() {
    language::SpeakTheUsersLanguage(*QCoreApplication::instance());
    // The expected texts are English, so a run whose default locale is another language stops here
    // with one clear failure instead of one for each row.
    QCOMPARE(QLocale().language(), QLocale::English);
    const QString path = folder_.filePath(QStringLiteral("sheet.pdf"));
    // An empty string means that the file was written; otherwise the comparison prints the reason
    // returned.
    QCOMPARE(worksheet::WriteSheetPdf(path, worksheet::MakeSheet(Order())), QString());
    pages_ = PdfPages(path);
    // The rows look at page 0 for the tasks and at the last page for the solutions, which must be
    // two different pages. A missing pdftotext gives an empty list and fails here too.
    QVERIFY2(pages_.size() >= 2, "pdftotext reads the sheet");
}

void EnglishSheetTest::thePaperIsEnglish_data() {
    QTest::addColumn<int>("page");  // -1: the last
    QTest::addColumn<QString>("shows");
    QTest::newRow("heading") << 0 << QStringLiteral("Percentages – Worksheet");
    // The rows are compared with flattened text, so the room left for writing shrinks to one
    // blank. For the same reason the solutions' heading and the line below it can stand in one
    // string.
    QTest::newRow("fields") << 0 << QStringLiteral("Name: Class: Date:");
    QTest::newRow("what is asked")
        << 0 << QStringLiteral("Level 3 · 12 tasks · to find: Percentage, Part, Whole");
    QTest::newRow("how to answer")
        << 0 << QStringLiteral("a mixed number or as a decimal: 3 1/4 or 3.25");
    QTest::newRow("answer line") << 0 << QStringLiteral("Answer:");
    QTest::newRow("footer") << 0 << QStringLiteral("Worksheet no. 7 · TalmiRon");
    QTest::newRow("page") << 0 << QStringLiteral("Page 1 of");
    QTest::newRow("solutions' heading") << -1 << QStringLiteral("Solutions Level 3 · 12 tasks");
    QTest::newRow("a formula in English words") << -1 << QStringLiteral("whole = ");
}

void EnglishSheetTest::thePaperIsEnglish() {
    QFETCH(int, page);
    QFETCH(QString, shows);
    const QString text = Flattened(page < 0 ? pages_.constLast() : pages_.at(page));
    QVERIFY2(text.contains(shows), qPrintable(text));
}

void EnglishSheetTest::theQuestionsAreEnglishThroughout() {
    // The blank between pages keeps the last word of one from running into the first word of the
    // next, which would hide both from the whole-word patterns.
    const QString all = Flattened(pages_.join(QLatin1Char(' ')));
    QVERIFY2(!German.match(all).hasMatch(), qPrintable(German.match(all).captured()));
    // An empty text would pass the search for German words. This check and the next make sure that
    // there are English questions to search.
    QVERIFY2(all.contains(QRegularExpression(QStringLiteral(R"(\b(of|is)\b)"))), qPrintable(all));
    QVERIFY2(all.contains(QRegularExpression(QStringLiteral(R"((Percentage|Part|Whole)\?)"))),
             qPrintable(all));
}

void EnglishSheetTest::theDialogIsEnglish_data() {
    QTest::addColumn<QString>("text");
    // The ampersands mark the shortcut letters. They are part of what text() returns, so they
    // belong in the expected strings.
    QTest::newRow("level") << QStringLiteral("&Level:");
    QTest::newRow("number of tasks") << QStringLiteral("&Number of tasks:");
    QTest::newRow("a kind") << QStringLiteral("Percentage to find");
    QTest::newRow("solutions") << QStringLiteral("with a page of solutions");
    QTest::newRow("preview") << QStringLiteral("&Preview …");
    QTest::newRow("assignment") << QStringLiteral("Save as &assignment …");
    QTest::newRow("close") << QStringLiteral("&Close");
    QTest::newRow("title") << QStringLiteral("Make a worksheet – TalmiRon");
}

void EnglishSheetTest::theDialogIsEnglish() {
    QFETCH(QString, text);
    // The dialog is not shown: its labels and buttons can be read as soon as it is constructed.
    // findChildren also looks inside nested widgets, and QAbstractButton covers push buttons and
    // check boxes alike.
    const worksheet::SheetDialog dialog(Order(), true);
    QStringList texts{dialog.windowTitle()};
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text();
    // The list is searched for a whole entry, not a part of one: "Close" would not match "&Close".
    // On failure, the message lists the texts found.
    QVERIFY2(texts.contains(text), qPrintable(texts.join(QStringLiteral(" | "))));
}

void EnglishSheetTest::theMoodleQuizIsEnglish_data() {
    QTest::addColumn<QString>("pattern");
    // The rows are regular expressions, so the dollar signs and brackets of the category are
    // escaped.
    QTest::newRow("category") << QStringLiteral(R"(\$course\$/Percentages level 3 \(seed 7\))");
    QTest::newRow("name") << QStringLiteral("<text>Task 01</text>");
    // [^<]* cannot cross a tag, so the question mark and the "Answer in" sentence must stand in
    // the same text element.
    QTest::newRow("question") << QStringLiteral(R"(<text>[^<]*\?[^<]* Answer in [^<]+\.</text>)");
    QTest::newRow("right") << QStringLiteral("<text>Right!</text>");
    QTest::newRow("correction") << QStringLiteral("The right answer is ");
    QTest::newRow("a tip") << QStringLiteral(" Tip: ");
}

void EnglishSheetTest::theMoodleQuizIsEnglish() {
    QFETCH(QString, pattern);
    const QString xml = QString::fromUtf8(worksheet::MoodleXml(
        worksheet::MakeQuiz(worksheet::MakeSheet(Order()), language::Translated())));
    QVERIFY2(xml.contains(QRegularExpression(pattern)), qPrintable(xml.left(3000)));
}

void EnglishSheetTest::theCommandLineSpeaksEnglish_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");  // empty: taken
    // The refusals are compared as whole sentences, so any change of wording, quotes or limits
    // shows up here.
    QTest::newRow("no level 0") << QStringList{"--level", "0"}
                                << QStringLiteral("there is no level 0; choose one from 1 to 8.");
    QTest::newRow("a level in words")
        << QStringList{"--level", "three"}
        << QStringLiteral("the level must be a whole number, not 'three'.");
    QTest::newRow("too many tasks")
        << QStringList{"--count", "61"} << QStringLiteral("a sheet holds 1 to 60 tasks, not 61.");
    QTest::newRow("an unknown kind")
        << QStringList{"--kinds", "interest"}
        << QStringLiteral(
               "unknown kind of task 'interest'; the kinds are p, W and G, or "
               "percentage, part and whole.");
    QTest::newRow("kinds named in English")
        << QStringList{"--kinds", "Percentage,part,WHOLE"} << QString();
    // Mixes a German name, a capital letter and a small one: the three ways of naming a kind may
    // stand in one list.
    QTest::newRow("kinds named in German, as ever")
        << QStringList{"--kinds", "Prozentsatz,W,g"} << QString();
}

void EnglishSheetTest::theCommandLineSpeaksEnglish() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    const auto order = Ordered(arguments);
    if (says.isEmpty()) {
        // QVERIFY leaves the function when it fails, so std::get is not reached with the wrong
        // alternative, where it would throw.
        QVERIFY(std::holds_alternative<worksheet::SheetOrder>(order));
        // The rows that are taken name three kinds; one naming fewer would need its own expected
        // number.
        QCOMPARE(std::get<worksheet::SheetOrder>(order).Request.Kinds.size(), size_t{3});
    } else {
        QVERIFY(std::holds_alternative<QString>(order));
        QCOMPARE(std::get<QString>(order), says);
    }
}

void EnglishSheetTest::thePaperIsTheCountrys_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::newRow("the United States print on Letter")
        << QStringLiteral("en_US") << QPageSize::Letter;
    QTest::newRow("Britain prints on A4") << QStringLiteral("en_GB") << QPageSize::A4;
}

void EnglishSheetTest::thePaperIsTheCountrys() {
    QFETCH(QString, locale);
    QFETCH(QPageSize::PageSizeId, paper);
    // A default-constructed QLocale copies the current default, so this must come before
    // setDefault for the old one to be restored.
    const QLocale spoken;
    QLocale::setDefault(QLocale(locale));
    // The result is kept and the locale restored before the comparison, because a failing QCOMPARE
    // returns at once and would leave the foreign locale to whatever runs next. The layout must
    // follow the default locale at the time of the call: a value kept from the first row would
    // fail the second.
    const QPageSize::PageSizeId laidOut = worksheet::SheetPageLayout().pageSize().id();
    QLocale::setDefault(spoken);
    QCOMPARE(laidOut, paper);
}

// Creates the application object that the dialog's widgets and initTestCase need.
QTEST_MAIN(EnglishSheetTest)
#include "english_sheet_test.moc"
