// The handbook from the program's windows: F1 and "Handbuch" open it at the
// window's chapter in the language the program speaks, the search finds a
// word through every chapter, and a handbook that is not there is said so.
// Usage: handbook_window_test de|en [Qt Test options]
#include <memory>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "handbook/contents.h"
#include "handbook/handbook_window.h"
#include "language/users_language.h"
#include "results/results_window.h"
#include "worksheet/sheet_dialog.h"

using handbook::HandbookWindow;

namespace {

// The language the run expects the handbook in, as its command line names it.
QString expectedLanguage;

// A window under test with what F1 must show for it: the chapter's file and its heading in both
// languages. It owns the window, so it has to outlive every use of the window and of the handbook
// found in it.
struct WindowWithHelp {
    std::unique_ptr<QWidget> Window;
    QString Chapter;
    QString German;
    QString English;
};

// A practice plan in the order is what turns the worksheet dialog into one for practice sheets,
// with a chapter of its own. No check here reads the level or the seed.
worksheet::SheetOrder Order(bool practice) {
    worksheet::SheetOrder order;
    order.Request.Level = 3;
    order.Seed = 11;
    if (practice) {
        worksheet::PracticePlan plan;
        plan.For = "anna";
        order.Practice = plan;
    }
    return order;
}

// Any name but "evaluation" and "practice sheet" gives the plain worksheet dialog, so a new row in
// the test data needs its own branch here.
WindowWithHelp Make(const QString& which) {
    if (which == QLatin1String("evaluation"))
        return {std::make_unique<results::ResultsWindow>(reading::ClassReading{},
                                                         results::ResultsWindow::Audience::Teacher),
                handbook::EvaluationChapter, QStringLiteral("Die Auswertung"),
                QStringLiteral("The evaluation")};
    const bool practice = which == QLatin1String("practice sheet");
    return {std::make_unique<worksheet::SheetDialog>(Order(practice), true),
            practice ? handbook::PracticeSheetChapter : handbook::WorksheetChapter,
            practice ? QStringLiteral("Übungsblätter aus der Diagnose")
                     : QStringLiteral("Arbeitsblätter"),
            practice ? QStringLiteral("Practice sheets from the diagnosis")
                     : QStringLiteral("Worksheets")};
}

// Looks at direct children only, whatever their name, so the handbook must have the window itself
// as its parent. Gives null when none has been opened.
HandbookWindow* HandbookOf(const QWidget& window) {
    return window.findChild<HandbookWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

// The pictures of the chapter shown that did not load, or run wider than the page.
QStringList PicturesAmiss(const HandbookWindow& book) {
    // A picture in a text document is a fragment whose character format is an image format, so the
    // walk goes through every fragment of every block. A width of 0 counts as amiss too: that is
    // what a format without a set width reports, and it could not be compared with the page.
    const QTextBrowser* page = book.findChild<QTextBrowser*>();
    QTextDocument* document = page->document();
    // The viewport is the page without frame and scroll bar, the room a picture really has.
    const qreal room = page->viewport()->width();
    QStringList amiss;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator piece = block.begin(); !piece.atEnd(); ++piece)
            if (const QTextImageFormat picture = piece.fragment().charFormat().toImageFormat();
                picture.isValid() &&
                (document->resource(QTextDocument::ImageResource, QUrl(picture.name())).isNull() ||
                 picture.width() <= 0 || picture.width() > room))
                amiss << picture.name();
    return amiss;
}

// Relies on a chapter beginning with its title, as only the first block is read.
QString Heading(const HandbookWindow& book) {
    return book.findChild<QTextBrowser*>()->document()->firstBlock().text();
}

}  // namespace

// Qt Test runs the private slots by itself: initTestCase first, and a slot ending in _data before
// the test of the same name, to give it its rows. A Q_OBJECT class inside a .cpp file also needs
// the .moc include at the end.
class HandbookWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Test mode moves Qt's standard paths to places of their own, so a run does not touch the
        // user's files. It is set before any window is made.
        QStandardPaths::setTestModeEnabled(true);
        // The expected language is not passed on here, so the language chosen by this call must
        // agree with the one on the command line, or the heading checks fail.
        language::SpeakTheUsersLanguage(*QCoreApplication::instance());
    }

    // The contents page's list of links gives the chapters; a link in a sentence,
    // to the web, to a picture or out of the folder is none.
    void contentsListTheChaptersLinked_data() {
        // An empty chapter means that the line must not count as one.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("chapter");
        QTest::newRow("bulleted") << "- [Das Spiel](spiel.md)"
                                  << "spiel.md";
        QTest::newRow("numbered") << "10. [Moodle](moodle.md)  "
                                  << "moodle.md";
        QTest::newRow("in a sentence") << "Siehe [Das Spiel](spiel.md) dazu."
                                       << "";
        QTest::newRow("to the web") << "- [Moodle](https://moodle.org)"
                                    << "";
        QTest::newRow("a picture") << "- [Bild](pictures/game.png)"
                                   << "";
        QTest::newRow("out of the folder") << "- [Oben](../developers.md)"
                                           << "";
    }

    void contentsListTheChaptersLinked() {
        QFETCH(QString, line);
        QFETCH(QString, chapter);
        const QList<handbook::Chapter> chapters =
            handbook::ChaptersOf(QStringLiteral("# Inhalt\n\n") + line + QStringLiteral("\n"));
        // On a mismatch QCOMPARE returns, so front() below is not reached with an empty list.
        QCOMPARE(chapters.size(), chapter.isEmpty() ? 0 : 1);
        if (!chapter.isEmpty()) QCOMPARE(chapters.front().File, chapter);
    }

    void f1OpensTheWindowsChapterInItsLanguage_data() {
        QTest::addColumn<QString>("which");
        for (const char* which : {"evaluation", "worksheet", "practice sheet"})
            QTest::newRow(which) << QString::fromLatin1(which);
    }

    void f1OpensTheWindowsChapterInItsLanguage() {
        QFETCH(QString, which);
        const WindowWithHelp made = Make(which);
        QWidget& window = *made.Window;
        window.show();
        // The key goes to the window as a shortcut, which Qt serves only in an active window;
        // without the wait the press could come too early.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F1);
        HandbookWindow* book = HandbookOf(window);
        // Null when F1 opened nothing; the test has to end here, before the pointer is used.
        QVERIFY(book);
        QVERIFY(book->isVisible());
        QCOMPARE(book->ShownChapter(), made.Chapter);
        // The heading alone would not show which file was loaded. The path must end in the
        // language's folder and the chapter, in the form "/de/" and then the file name.
        const QString source = book->findChild<QTextBrowser*>()->source().toLocalFile();
        QVERIFY2(
            source.endsWith(QLatin1Char('/') + expectedLanguage + QLatin1Char('/') + made.Chapter),
            qPrintable(source));
        QCOMPARE(Heading(*book),
                 expectedLanguage == QLatin1String("en") ? made.English : made.German);
        // Asks again until the list is empty or the time is up, which gives a page just opened
        // time to settle at its final width.
        QTRY_VERIFY2(PicturesAmiss(*book).isEmpty(),
                     qPrintable(PicturesAmiss(*book).join(QStringLiteral(", "))));
        // The chapter chosen in the contents is the one shown.
        const QListWidgetItem* current = book->findChild<QListWidget*>()->currentItem();
        // There is no current item when the contents were not brought in step with the page.
        QVERIFY(current);
        QCOMPARE(current->text(), Heading(*book));
    }

    // The menu of the evaluation and the button of the worksheet dialog bring
    // back the one handbook window of theirs.
    void menuAndButtonOpenTheSameWindow() {
        results::ResultsWindow evaluation({}, results::ResultsWindow::Audience::Teacher);
        QAction* item = nullptr;
        // The item is looked for by its shortcut, as its text changes with the language. It must
        // be in the last menu of the bar.
        for (QAction* action : evaluation.menuBar()->actions().back()->menu()->actions())
            if (action->shortcut() == QKeySequence(Qt::Key_F1)) item = action;
        QVERIFY(item);
        QCOMPARE(item->text(), expectedLanguage == QLatin1String("en")
                                   ? QStringLiteral("&Handbook")
                                   : QStringLiteral("&Handbuch"));
        // Triggered twice on purpose: the second time must bring back the first window, and a
        // second HandbookWindow at any depth would make the count 2.
        item->trigger();
        item->trigger();
        QCOMPARE(evaluation.findChildren<HandbookWindow*>().size(), 1);

        worksheet::SheetDialog dialog(Order(false), true);
        QPushButton* button = nullptr;
        // The button is found by the menu item's text, "&" included, so both labels have to stay
        // the same in each language.
        for (QPushButton* candidate : dialog.findChildren<QPushButton*>())
            if (candidate->text() == item->text()) button = candidate;
        QVERIFY(button);
        button->click();
        QVERIFY(HandbookOf(dialog));
        QCOMPARE(HandbookOf(dialog)->ShownChapter(), handbook::WorksheetChapter);
    }

    // A word is looked for in every chapter: the contents list those that
    // have it, Enter walks from one place to the next and on to the next
    // chapter, and a word no chapter has is said so.
    void searchGoesThroughEveryChapter() {
        HandbookWindow book(
            handbook::Handbook::Load(handbook::HandbookFolders(), expectedLanguage));
        book.ShowChapter(handbook::EvaluationChapter);
        auto* search = book.findChild<QLineEdit*>();
        auto* contents = book.findChild<QListWidget*>();
        // Counted before any search, while the list still holds every chapter; the later counts
        // are measured against it.
        const int chapters = contents->count();
        QVERIFY(chapters >= 9);

        search->setText(QStringLiteral("Moodle"));
        // The word must be in several chapters but not in all, otherwise the list could not show
        // that it was narrowed. A handbook edited past either limit fails here.
        QVERIFY(contents->count() > 1);
        QVERIFY(contents->count() < chapters);
        // A row that stands for a chapter carries data under UserRole; the row saying that nothing
        // was found has none, as checked below.
        for (int row = 0; row < contents->count(); ++row)
            QVERIFY(contents->item(row)->data(Qt::UserRole).isValid());
        const QString before = book.ShownChapter();
        // Each Enter goes one place further, and the loop ends as soon as the chapter changes. The
        // limit of 200 keeps a search that never leaves the chapter from hanging the test.
        for (int press = 0; press < 200 && book.ShownChapter() == before; ++press)
            QTest::keyClick(search, Qt::Key_Return);
        QVERIFY(book.ShownChapter() != before);
        // The place found is the selected text. Case is ignored, so another spelling such as
        // "MOODLE" is a match as well.
        QVERIFY(book.findChild<QTextBrowser*>()->textCursor().selectedText().compare(
                    QStringLiteral("Moodle"), Qt::CaseInsensitive) == 0);

        // A made-up word that no chapter may contain. The list then has a single row, which
        // repeats the word.
        search->setText(QStringLiteral("Zyxwvu"));
        QCOMPARE(contents->count(), 1);
        QVERIFY(contents->item(0)->text().contains(QStringLiteral("Zyxwvu")));
        QVERIFY(!contents->item(0)->data(Qt::UserRole).isValid());
        // Clearing the search must bring back the whole list, not leave the message row.
        search->clear();
        QCOMPARE(contents->count(), chapters);
    }

    // Showing a chapter of a handbook that was not found must put the folder looked for on the
    // page, the language's subfolder included, such as "/nonexistent/handbook/de". The contents
    // stay empty, without the message row a vain search gets.
    void missingHandbookSaysWhereItBelongs() {
        HandbookWindow book(
            handbook::Handbook::Load({QStringLiteral("/nonexistent/handbook")}, expectedLanguage));
        book.ShowChapter(handbook::EvaluationChapter);
        const QString said = book.findChild<QTextBrowser*>()->toPlainText();
        QVERIFY2(said.contains(QStringLiteral("/nonexistent/handbook/") + expectedLanguage),
                 qPrintable(said));
        QCOMPARE(book.findChild<QListWidget*>()->count(), 0);
    }
};

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QStringList arguments = application.arguments();
    if (arguments.size() < 2) return 2;
    // The language is taken out of the arguments because Qt Test would read a bare word as the
    // name of a test function to run.
    expectedLanguage = arguments.takeAt(1);
    HandbookWindowTest test;
    // The result is the number of failed tests, so 0 means that all passed.
    return QTest::qExec(&test, arguments);
}

#include "handbook_window_test.moc"
