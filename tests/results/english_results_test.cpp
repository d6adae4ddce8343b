// The evaluation for a teacher whose desktop speaks English: the window's
// main texts, a pupil's page and the task table in English, numbers with a
// decimal point, and the paper the teacher's country prints on.
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "language/translated.h"
#include "language/users_language.h"
#include "reading/class_reading.h"
#include "reading/pupil_detail.h"
#include "results/overview_report.h"
#include "results/results_window.h"
#include "tests/results/hand_in_fixture.h"
#include "tests/results/recorded_pupils.h"

using results::ResultsWindow;

namespace {

// Records are written to a temporary folder, read back once, and shown in the evaluation's
// windows, whose visible texts are compared with English ones. The language is set before the
// first window is built, and the reading is shared by the tests that need records. Widgets are
// found by object name, accessible name or type, so renaming one in the window breaks the lookup
// here. One test needs no window and compares question texts directly, and the last writes a PDF
// and reads the page size out of its bytes.
QString AllLabels(const QWidget& window) {
    QString all;
    for (const QLabel* label : window.findChildren<QLabel*>()) all += label->text() + u'\n';
    return all;
}

// Gives the first table with that accessible name, or nullptr, which the caller has to check
// before use.
QTableWidget* TableNamed(const QWidget& window, const QString& name) {
    for (QTableWidget* table : window.findChildren<QTableWidget*>())
        if (table->accessibleName() == name) return table;
    return nullptr;
}

// The paper's size in points as the PDF gives it, landscape: "792 x 612" for
// Letter.
QString PaperSize(const QString& path) {
    // An unreadable file, a missing page size or one without two numbers gives an empty string,
    // which then fails the comparison in the test.
    QFile pdf(path);
    if (!pdf.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = pdf.readAll();
    const QByteArray key = "/MediaBox [0 0 ";
    const qsizetype at = data.indexOf(key);
    if (at < 0) return {};
    // Takes what stands between the key and the closing bracket: "[0 0 792 612]" leaves "792 612".
    // Fractions are rounded, so A4's 841.89 by 595.28 points become 842 x 595.
    const QList<QByteArray> size =
        data.mid(at + key.size(), data.indexOf(']', at) - at - key.size()).simplified().split(' ');
    if (size.size() != 2) return {};
    return QStringLiteral("%1 x %2")
        .arg(qRound(size[0].toDouble()))
        .arg(qRound(size[1].toDouble()));
}

}  // namespace

// Qt Test calls initTestCase first and then the other slots in the order declared. A slot ending
// in _data is not a test but supplies the rows for the one it is named after.
class EnglishResultsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theWindowSpeaksEnglish();
    void aPupilReadsAboutThemselves();
    void aStoredQuestionIsAskedInEnglishInItsWording();
    void ratesHaveADecimalPoint();
    void thePaperIsTheTeachersCountrys_data();
    void thePaperIsTheTeachersCountrys();

private:
    // Holds the records and later the PDF, and is deleted with the test object.
    QTemporaryDir folder_;
    // Filled in initTestCase; the tests only read it or copy from it.
    reading::ClassReading reading_;
};

// If a check fails here, Qt Test runs none of the tests, so they may rely on an English locale and
// on three pupils having been read.
void EnglishResultsTest::initTestCase() {
    language::SpeakTheUsersLanguage(*QCoreApplication::instance());
    QCOMPARE(QLocale().language(), QLocale::English);
    QVERIFY(folder_.isValid());
    const std::string problem =
        results::test::PlayAndRecord({"anton", 5, 30, 32}, folder_.filePath("anton.sqlite"), false)
            .Problem;
    QVERIFY2(problem.empty(), problem.c_str());
    using drill::Mistake;
    // ben and tom give the same wrong answer to task 1, which makes it the most frequent one in
    // the task table. anton, recorded above, has played without an assignment.
    for (const auto& [login, checks] :
         std::vector<std::pair<std::string, std::vector<results::test::HandInCheck>>>{
             {"ben", {{1, "3 kg", Mistake::FactorHundred}, {1, "", Mistake::Right, false}, {2}}},
             {"tom", {{1, "3 kg", Mistake::FactorHundred}, {2}}}})
        QCOMPARE(results::test::WriteHandIn(
                     folder_.filePath(QString::fromStdString(login) + ".sqlite"), login,
                     record::AssignmentRef{"7b-1", "Percentages"}, 1'800'000'000, checks),
                 std::string());
    // Has to follow the last record written, as the reading is taken once and not renewed.
    reading_ = reading::ReadClass(reading::FindRecordFiles({folder_.path()}));
    QCOMPARE(reading_.Pupils.size(), 3u);
}

// Each row names what it checks; the window is shown as a teacher sees it.
void EnglishResultsTest::theWindowSpeaksEnglish() {
    ResultsWindow window(reading_, ResultsWindow::Audience::Teacher);
    window.resize(1280, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* tabs = window.findChild<QTabWidget*>();
    auto* overview = window.findChild<QTableView*>(QStringLiteral("classTable"));
    QVERIFY(tabs && overview);
    const QAbstractItemModel& columns = *overview->model();
    const QTableWidget* classMistakes =
        TableNamed(window, QStringLiteral("Mistakes made by the class: numbers"));
    QVERIFY(classMistakes);
    // The texts are copied out as the window is walked through, before OpenPupil brings another
    // tab to the front.
    const QString mistakeNamed = classMistakes->item(0, 0)->text();
    tabs->setCurrentIndex(1);
    const auto* tasks = window.findChild<QTableWidget*>(QStringLiteral("taskTable"));
    QVERIFY(tasks);
    const QString question = tasks->item(0, 1)->text();
    const QString mostWrong = tasks->item(0, 5)->text();
    window.OpenPupil(overview->model()->index(0, 0));  // anton, first by name
    // Collected only after OpenPupil, so that the labels of anton's page are among them. The row
    // for the pupil's tab depends on the same order, since it asks for the current tab.
    const QString pupilWords = AllLabels(window);

    struct Row {
        const char* Name;
        QString Shown;
        QString Expected;
    };
    const Row rows[] = {
        {"window title", window.windowTitle(), QStringLiteral("Evaluation")},
        {"class tab", tabs->tabText(0), QStringLiteral("Class")},
        {"task table's tab", tabs->tabText(1), QStringLiteral("Tasks of the assignment")},
        {"pupil's column", columns.headerData(0, Qt::Horizontal).toString(),
         QStringLiteral("Pupil")},
        {"the assignment's column", columns.headerData(1, Qt::Horizontal).toString(),
         QStringLiteral("Assignment")},
        {"a rate's column", columns.headerData(6, Qt::Horizontal).toString(),
         QStringLiteral("Right\nfirst time:\nPercentage")},
        {"its meaning for the tooltip",
         columns.headerData(6, Qt::Horizontal, Qt::ToolTipRole).toString(),
         QStringLiteral("Percentage tasks right at the first try")},
        {"its meaning for a screen reader",
         columns.headerData(6, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString(),
         QStringLiteral("Percentage tasks right at the first try")},
        {"a mistake in the class's chart", mistakeNamed, QStringLiteral("factor 100")},
        {"the task rebuilt from its numbers", question, QStringLiteral("What is 20 % of 150 kg?")},
        {"the mistake of the most frequent wrong answer", mostWrong, QStringLiteral("factor 100")},
        {"the pupil's tab", tabs->tabText(tabs->currentIndex()), QStringLiteral("anton")},
    };
    // QVERIFY2 returns at the first row that differs, so later rows are not compared in that run.
    for (const Row& row : rows) QVERIFY2(row.Shown == row.Expected, qPrintable(row.Shown));
    QVERIFY2(pupilWords.contains(QStringLiteral("anton has played ")), qPrintable(pupilWords));
    QVERIFY2(pupilWords.contains(QStringLiteral("Right at the first try, by kind of task: ")),
             qPrintable(pupilWords));
    // The \b on both sides keeps English words from matching: "hat" is found as a word of its own
    // but not inside "what" or "that".
    const QRegularExpression german(QStringLiteral(R"(\b(hat|Aufgaben|Spiele|Stufe|Tipp)\b)"));
    QVERIFY2(!german.match(pupilWords).hasMatch(), qPrintable(pupilWords));
}

// A pupil's own record: the words speak to the pupil, with the tips.
void EnglishResultsTest::aPupilReadsAboutThemselves() {
    reading::ClassReading own;
    // The reading holds a single pupil, as when a pupil opens their own record. The next line
    // makes sure that it is anton, who has games and mistakes to speak of.
    own.Pupils.push_back(reading_.Pupils.front());
    QCOMPARE(own.Pupils.front().Figures.Login, std::string("anton"));
    ResultsWindow window(own, ResultsWindow::Audience::Pupil);
    QCOMPARE(window.windowTitle(), QStringLiteral("Evaluation: My progress"));
    const QString words = AllLabels(window);
    // The phrases stop where a number or a kind of task follows, so they do not depend on how the
    // scripted play turned out.
    for (const QString& said :
         {QStringLiteral("You have played "), QStringLiteral("Right at the first try: "),
          QStringLiteral("What you should practice most: working out the "),
          QStringLiteral("These mistakes come up most often for you:"), QStringLiteral(" Tip: ")})
        QVERIFY2(words.contains(said), qPrintable(said + QStringLiteral(" in ") + words));
}

// The record keeps the question in German as the pupil saw it; English asks
// the same task in the same wording, and a task without a kept question in
// the first.
void EnglishResultsTest::aStoredQuestionIsAskedInEnglishInItsWording() {
    const drill::Language& english = language::Translated();
    for (const drill::ProblemKind kind : drill::AllKinds)
        for (const int32_t wording : {0, 1, 2}) {
            drill::Problem problem;
            problem.Kind = kind;
            problem.P6 = 120;
            problem.G = 150;
            // The three numbers must agree with each other: 120 * 150 = 18000.
            problem.W600 = problem.P6 * problem.G;
            problem.UnitText = " kg";
            problem.QuestionWording = wording;
            // The wording's number is not handed over, only the German question, so QuestionText
            // has to recognise the wording from that sentence. The unit is given without the blank
            // that UnitText carries.
            reading::TaskNumbers task{kind,      problem.P6,
                                      problem.G, problem.W600,
                                      "kg",      drill::Question(problem, drill::German())};
            const QString asked = QString::fromStdString(reading::QuestionText(task, english));
            QCOMPARE(asked, QString::fromStdString(drill::Question(problem, english)));
            // Without a stored question there is nothing to tell the wording by, so the expected
            // text falls back to wording 0 whatever the loop's wording was.
            task.Question.clear();
            problem.QuestionWording = 0;
            QCOMPARE(QString::fromStdString(reading::QuestionText(task, english)),
                     QString::fromStdString(drill::Question(problem, english)));
        }
}

void EnglishResultsTest::ratesHaveADecimalPoint() {
    ResultsWindow window(reading_, ResultsWindow::Audience::Teacher);
    const auto* overview = window.findChild<QTableView*>(QStringLiteral("classTable"));
    QVERIFY(overview);
    constexpr int RightFirstTime = 5;
    const QString rate = overview->model()->index(0, RightFirstTime).data().toString();
    // One digit after the point is required even for a whole rate: "60.0 %" fits, "60 %" and "60,0
    // %" do not.
    QVERIFY2(QRegularExpression(QStringLiteral(R"(^\d+\.\d %$)")).match(rate).hasMatch(),
             qPrintable(rate));
}

void EnglishResultsTest::thePaperIsTheTeachersCountrys_data() {
    // The column names and types must match the QFETCH lines of the test, which look them up by
    // name.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("size");
    QTest::newRow("Letter in the United States")
        << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("792 x 612");
    QTest::newRow("A4 in Britain")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << QStringLiteral("842 x 595");
}

void EnglishResultsTest::thePaperIsTheTeachersCountrys() {
    QFETCH(QLocale, locale);
    QFETCH(QString, size);
    // Keeps the current default, which is shared by the whole process. It is put back before the
    // first check, because a failing QVERIFY2 returns at once and would leave the row's locale to
    // whatever runs next.
    const QLocale before;
    QLocale::setDefault(locale);
    const QString path = folder_.filePath(QStringLiteral("overview.pdf"));
    QString problem;
    const bool written = results::WriteOverviewPdf(path, reading_, {}, problem);
    QLocale::setDefault(before);
    QVERIFY2(written, qPrintable(problem));
    QCOMPARE(PaperSize(path), size);
}

// Supplies main with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(EnglishResultsTest)
#include "english_results_test.moc"
