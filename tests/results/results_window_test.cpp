// The window "Auswertung" on a class of scripted pupils: the table, its
// sorting, a pupil opened from it, every chart with its numbers beside it,
// a pupil's own record, the empty overview and records opened into it, the
// tasks of the assignments handed in, the practice sheet of what is shown, and
// the overview on paper. Each page is also saved as a picture to look at.
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextTable>
#include <QTimer>
#include <QUrl>

#include "reading/class_reading.h"
#include "results/class_table_model.h"
#include "results/overview_report.h"
#include "results/results_window.h"
#include "tests/results/hand_in_fixture.h"
#include "tests/results/recorded_pupils.h"

namespace {

// The tables in sight whose rows run wider than their view.
QStringList ScrollingSideways(const QWidget& page) {
    // A table on a tab that is not in front, or in a window not yet shown, is not visible and is
    // passed over. The window must therefore be shown and the wanted page be current before an
    // empty list means that everything fits.
    QStringList tables;
    for (const QAbstractItemView* table : page.findChildren<QAbstractItemView*>())
        if (table->isVisible() && table->horizontalScrollBar()->isVisible())
            tables << table->accessibleName();
    return tables;
}

// Takes in the labels of hidden pages too, so a text that must not appear is looked for in the
// whole window.
QString AllLabels(const QWidget& window) {
    QString all;
    for (const QLabel* label : window.findChildren<QLabel*>()) all += label->text() + u'\n';
    return all;
}

}  // namespace

using reading::ClassReading;
using results::ResultsWindow;

// QtTest runs initTestCase first and then the other private slots in their order here; if
// initTestCase fails, they are skipped. The tests share one class read from disk and work on a
// copy, or on a reading of their own, where they need other contents, so that none changes what
// the next one sees.
class ResultsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Records three pupils into one file each, named after the login, and reads the folder back
    // the way real records are read. The windows under test thus get figures that went through the
    // recorder and the reader, not figures made by hand.
    void initTestCase() {
        // The folders opened last go to a settings file of the tests' own.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(folder_.isValid());
        for (const results::test::ScriptedPupil& pupil :
             {results::test::ScriptedPupil{"zoe", 3, 30, 31},
              {"anton", 5, 30, 32},
              {"mia", 2, 40, 33}}) {
            // The games themselves are not kept, because only the files and the report of a
            // failure are needed here.
            const std::string problem =
                results::test::PlayAndRecord(
                    pupil, folder_.filePath(QString::fromStdString(pupil.Login) + ".sqlite"), false)
                    .Problem;
            // A failed check leaves the slot at once, so a recording that went wrong is reported
            // with its own text and not as a wrong number of pupils further down.
            QVERIFY2(problem.empty(), problem.c_str());
        }
        reading_ = reading::ReadClass(reading::FindRecordFiles({folder_.path()}));
        QCOMPARE(reading_.Pupils.size(), 3u);
    }

    void tableShowsOneRowPerPupilUnderTheOverviewsHeadings() {
        ResultsWindow window(reading_, ResultsWindow::Audience::Teacher);
        auto* table = window.findChild<QTableView*>(QStringLiteral("classTable"));
        QVERIFY(table);
        // One row for each of zoe, anton and mia.
        QCOMPARE(table->model()->rowCount(), 3);
        // Short on screen, in whole words as tooltip and for screen readers.
        const QList<std::pair<QString, QString>> headings{
            {"Schüler", "Schüler (Anmeldename)"},
            {"Übung", "Übung (leer für freie Spiele und Lernprotokolle)"},
            {"Versuche", "Versuche (gezählt wird einer, die anderen stehen in den Hinweisen)"},
            {"Spiele", "Spiele"},
            {"Aufgaben", "Aufgaben"},
            {"1. Mal\nrichtig", "beim ersten Mal richtig"},
            {"1. Mal\nrichtig:\nProzentsatz", "Prozentsatz beim ersten Mal richtig"},
            {"1. Mal\nrichtig:\nProzentwert", "Prozentwert beim ersten Mal richtig"},
            {"1. Mal\nrichtig:\nGrundwert", "Grundwert beim ersten Mal richtig"},
            {"Stufe", "höchste Stufe"},
            {"zuletzt", "zuletzt gespielt"},
            {"häufigster\nFehler", "häufigster Fehler"}};
        QAbstractItemModel* model = table->model();
        // The sizes are compared first, so that a column added to the model without a line in the
        // list fails here, and the loop below never asks for a heading that is not there.
        QCOMPARE(model->columnCount(), headings.size());
        for (int column = 0; column < headings.size(); ++column) {
            QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), headings[column].first);
            // The tooltip and the accessible description carry the same words, so both roles are
            // compared with the second text of the pair.
            QCOMPARE(model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString(),
                     headings[column].second);
            QCOMPARE(
                model->headerData(column, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString(),
                headings[column].second);
        }
        // The pupils were recorded as zoe, anton, mia, so anton in the first row shows that the
        // table opens in order of login. Other tests rely on this when they take row 0 for anton
        // and row 1 for mia.
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("anton"));
    }

    // The default font on a 1280 x 800 screen: every table of the class page
    // and of a pupil's page shows all its columns, a login as long as a
    // record may make it included.
    void fitsALaptopScreenWithoutScrollingSideways() {
        ClassReading reading = reading_;
        // The login becomes 30 + 1 + 60 = 91 characters long, with a single space as the only
        // place to break it. It is set in a copy, so the shared class keeps its own names.
        reading.Pupils.back().Figures.Login = std::string(30, 'z') + " " + std::string(60, 'z');
        ResultsWindow window(reading, ResultsWindow::Audience::Teacher);
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A window does not shrink below its minimum size. If the contents asked for more room
        // than 1280 x 800, the resize would give a larger window, and the checks below would pass
        // on a size the screen does not have.
        QCOMPARE(window.size(), QSize(1280, 800));
        auto* table = window.findChild<QTableView*>(QStringLiteral("classTable"));
        auto* tabs = window.findChild<QTabWidget*>();
        // Only the page in front is searched, since the tables of the other pages are not visible.
        QVERIFY2(ScrollingSideways(*tabs->currentWidget()).isEmpty(),
                 qPrintable(ScrollingSideways(*tabs->currentWidget()).join(u',')));
        window.grab().save(QStringLiteral("results-class-1280x800.png"));
        // The first row is anton, whose name the sentence checked below begins with.
        window.OpenPupil(table->model()->index(0, 0));
        QCOMPARE(tabs->currentIndex(), 1);
        // Lets the event loop lay out the new page; before that its scroll bars say nothing about
        // the final widths.
        QTest::qWait(50);
        QVERIFY2(ScrollingSideways(*tabs->currentWidget()).isEmpty(),
                 qPrintable(ScrollingSideways(*tabs->currentWidget()).join(u',')));
        // A teacher reads about the pupil in the third person. The address to the pupil must be
        // missing from every label, not just from this page.
        QVERIFY2(AllLabels(window).contains(QStringLiteral("anton hat ")),
                 qPrintable(AllLabels(window)));
        QVERIFY(!AllLabels(window).contains(QStringLiteral("Du hast")));
        window.grab().save(QStringLiteral("results-pupil-1280x800.png"));
    }

    // A class as a teacher has it: free games beside the hand-ins of one
    // assignment, logins of 12 characters, a title of 40, a file left out. At
    // the window's own size and at a laptop's, nothing scrolls sideways and
    // every column but the title's shows its whole content; the title's shows
    // its whole in the tooltip. The rows shown are every row, the free games,
    // or the assignment's.
    void aMixedClassFitsAndShowsTheRowsChosen() {
        QTemporaryDir handIns;
        const std::string title = "Prozente im Alltag – Rabatt und Zinsen 7b";  // 40 characters
        // Each login has 12 characters, and the three hand-ins share one assignment, so they form
        // one group in the choice of rows. An empty string from the fixture means that the file
        // was written.
        for (const std::string login : {"alexandrakox", "maximiliansu", "konstantinwe"})
            QCOMPARE(results::test::WriteHandIn(
                         handIns.filePath(QString::fromStdString(login) + ".sqlite"), login,
                         record::AssignmentRef{"7b-9", title}, 1'800'000'000,
                         {{1, "", drill::Mistake::Unreadable}, {2}, {3}}),
                     std::string());
        // Plain text under the name of a record: the reader has to leave this file out and say so
        // in a note, without losing the others.
        QFile broken(handIns.filePath("kaputt.sqlite"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("kein Protokoll");
        broken.close();
        ClassReading reading =
            reading::ReadClass(reading::FindRecordFiles({folder_.path(), handIns.path()}));
        reading.Pupils.front().Figures.Login = "friederike12";
        // Three free records and three hand-ins make six rows; the broken file adds a note but no
        // pupil.
        QCOMPARE(reading.Pupils.size(), 6u);
        QVERIFY(!reading.Notes.empty());
        // Each size gets a window of its own, so the second pass starts with all rows shown and
        // with the class page in front.
        for (const QSize size : {QSize(1200, 760), QSize(1280, 800)}) {
            ResultsWindow window(reading, ResultsWindow::Audience::Teacher);
            window.resize(size);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.grab().save(QStringLiteral("results-mixed-class-%1x%2.png")
                                   .arg(size.width())
                                   .arg(size.height()));
            auto* table = window.findChild<QTableView*>(QStringLiteral("classTable"));
            // The search starts at the table's parent, which takes in the table itself and
            // whatever stands beside it on the page.
            QVERIFY2(ScrollingSideways(*table->parentWidget()).isEmpty(),
                     qPrintable(ScrollingSideways(*table->parentWidget()).join(u',')));
            const QHeaderView& header = *table->horizontalHeader();
            for (int column = 0; column < header.count(); ++column) {
                // The title may be cut short in its column, which is why its whole text is checked
                // in the tooltip below.
                if (column == static_cast<int>(results::AssignmentColumn)) continue;
                for (int row = 0; row < table->model()->rowCount(); ++row) {
                    const QString text = table->model()->index(row, column).data().toString();
                    // The text must be strictly narrower than its column, as the cell also needs
                    // some margin around it. The text itself is the failure message, so a failure
                    // names the cell that is too wide.
                    QVERIFY2(
                        table->fontMetrics().horizontalAdvance(text) < header.sectionSize(column),
                        qPrintable(text));
                }
            }
            // The row is searched by login and not by number, so the check holds whatever the
            // sorting. Without a match, value(0) gives an invalid index, which the next check
            // catches.
            const QModelIndex handIn = table->model()
                                           ->match(table->model()->index(0, 0), Qt::DisplayRole,
                                                   QStringLiteral("maximiliansu"))
                                           .value(0);
            QVERIFY(handIn.isValid());
            QVERIFY(handIn.siblingAtColumn(results::AssignmentColumn)
                        .data(Qt::ToolTipRole)
                        .toString()
                        .contains(QString::fromStdString(title)));
            // The tooltip on the login names the file the row was read from, which tells apart
            // rows that look alike.
            QVERIFY(handIn.data(Qt::ToolTipRole)
                        .toString()
                        .contains(handIns.filePath("maximiliansu.sqlite")));
            auto* notes = window.findChild<QListWidget*>(QStringLiteral("notes"));
            // Room for three lines keeps the notes readable and stops the table from squeezing
            // them out.
            QVERIFY(notes->height() >= 3 * notes->fontMetrics().lineSpacing());

            auto* rows = window.findChild<QComboBox*>(QStringLiteral("rowsChoice"));
            QVERIFY(rows);
            // The entries are every row, the free games and the one assignment, in this order; the
            // steps below choose them by number.
            QCOMPARE(rows->count(), 3);
            QCOMPARE(table->model()->rowCount(), 6);
            // The free games are the three records of the shared folder, so 3 of the 6 rows
            // remain.
            rows->setCurrentIndex(1);
            QCOMPARE(table->model()->rowCount(), 3);
            // The count is 3 again for the assignment, so only the title in column 1 proves that
            // the rows have changed.
            rows->setCurrentIndex(2);
            QCOMPARE(table->model()->rowCount(), 3);
            QCOMPARE(table->model()->index(0, 1).data().toString(), QString::fromStdString(title));

            auto* tabs = window.findChild<QTabWidget*>();
            // The hand-ins give the window a second tab with the tasks of the assignment, which
            // must fit the same sizes.
            tabs->setCurrentIndex(1);
            QTest::qWait(50);
            QVERIFY2(ScrollingSideways(*tabs->currentWidget()).isEmpty(),
                     qPrintable(ScrollingSideways(*tabs->currentWidget()).join(u',')));
            window.grab().save(
                QStringLiteral("results-tasks-%1x%2.png").arg(size.width()).arg(size.height()));
        }
    }

    // A teacher without records of their own: the window says how to open
    // them, and the records dropped on it or opened become the overview, whose
    // folder the menu then offers again.
    void anEmptyOverviewInvitesAndTakesRecordsDropped() {
        ResultsWindow window(ClassReading{}, ResultsWindow::Audience::Teacher);
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* invitation = window.findChild<QLabel*>(QStringLiteral("invitation"));
        // The pointer is tested first, so a missing label fails the check and is not dereferenced.
        QVERIFY(invitation && invitation->isVisible());
        QVERIFY(invitation->text().contains(QStringLiteral("„Datei → Öffnen …“")));
        QVERIFY(invitation->text().contains(QStringLiteral("ziehen Sie")));
        QVERIFY(!invitation->accessibleName().isEmpty());
        // Without records there is no table at all, not an empty one; its appearance later is the
        // sign that records were opened.
        QVERIFY(!window.findChild<QTableView*>(QStringLiteral("classTable")));
        window.grab().save(QStringLiteral("results-empty-1280x800.png"));

        QMimeData dragged;
        // The folder itself is dragged, not the files in it, so the window has to look for the
        // records inside.
        dragged.setUrls({QUrl::fromLocalFile(folder_.path())});
        const QPoint middle = window.rect().center();
        QDragEnterEvent enter(middle, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        // A drop is offered only to a widget that accepted the drag on entering, so both events
        // are sent in that order. sendEvent returns after the window has handled the event, and
        // the acceptance can be read right away.
        QCoreApplication::sendEvent(&window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(middle), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &drop);
        // Retries while the event loop runs, because the records may be opened only after the drop
        // has been handled.
        QTRY_VERIFY(window.findChild<QTableView*>(QStringLiteral("classTable")));
        QCOMPARE(window.findChild<QTableView*>(QStringLiteral("classTable"))->model()->rowCount(),
                 3);
        QVERIFY(!window.findChild<QLabel*>(QStringLiteral("invitation")));

        // A second window, made after the drop, has to find the folder among those opened last, as
        // it would at the next start of the program.
        ResultsWindow later(ClassReading{}, ResultsWindow::Audience::Teacher);
        QAction* recent = nullptr;
        // The menu shows paths with the separators of the system, so the folder's path is
        // converted before it is compared.
        for (QAction* action : later.menuBar()->findChildren<QAction*>())
            if (action->text() == QDir::toNativeSeparators(folder_.path())) recent = action;
        QVERIFY2(recent, "the folder dropped is not among the folders opened last");
        recent->trigger();
        // Checked without a retry: choosing a folder from the menu has to show the table before
        // trigger returns.
        QVERIFY(later.findChild<QTableView*>(QStringLiteral("classTable")));
    }

    void theMenuOpensFilesAndFoldersByKeys() {
        ResultsWindow window(ClassReading{}, ResultsWindow::Audience::Teacher);
        QStringList found;
        // Text and shortcut are joined into one string, so a right key on the wrong entry fails
        // too. The shortcut is written in Qt's portable form, which does not change with the
        // system's language; the & marks the letter for the keyboard.
        for (const QAction* action : window.menuBar()->findChildren<QAction*>())
            if (!action->shortcut().isEmpty())
                found << action->text() + u' ' + action->shortcut().toString();
        QVERIFY2(found.contains(QStringLiteral("Ö&ffnen … Ctrl+O")), qPrintable(found.join(u',')));
        QVERIFY2(found.contains(QStringLiteral("&Ordner öffnen … Ctrl+Shift+O")),
                 qPrintable(found.join(u',')));
    }

    // Many pupils on paper: the headings on every page, the numbers at the
    // right.
    void paperRepeatsTheHeadingsAndAlignsTheNumbers() {
        ClassReading many;
        // 60 copies of the three pupils make 180 rows, enough to run over more than two pages of
        // the size set below.
        for (int copy = 0; copy < 60; ++copy)
            for (const reading::PupilEntry& pupil : reading_.Pupils) many.Pupils.push_back(pupil);
        const auto document = results::OverviewDocument(many);
        document->setPageSize(QSizeF(800, 600));
        QVERIFY(document->pageCount() > 2);
        // Walks the document block by block. currentTable gives null outside a table, so the loop
        // stops at the first block that lies in one, or at the end with null.
        QTextTable* table = nullptr;
        for (QTextCursor cursor(document.get()); !table && !cursor.atEnd();
             cursor.movePosition(QTextCursor::NextBlock))
            table = cursor.currentTable();
        QVERIFY(table);
        // Qt repeats the rows counted here at the top of each page the table runs on to.
        QCOMPARE(table->format().headerRowCount(), 1);
        constexpr int Tasks = 3;  // the assignment has its heading, not a column
        // Row 0 holds the headings, so row 1 is the first pupil. Tasks is a number and stands at
        // the right; the login in column 0 must not.
        QVERIFY(table->cellAt(1, Tasks).firstCursorPosition().blockFormat().alignment() &
                Qt::AlignRight);
        QVERIFY(!(table->cellAt(1, 0).firstCursorPosition().blockFormat().alignment() &
                  Qt::AlignRight));
    }

    void sortsNumbersAsNumbers() {
        ResultsWindow window(reading_, ResultsWindow::Audience::Teacher);
        auto* table = window.findChild<QTableView*>(QStringLiteral("classTable"));
        constexpr int Tasks = 4;
        // Descending order puts the largest number on top, where a comparison as text would show
        // itself.
        table->sortByColumn(Tasks, Qt::DescendingOrder);
        QAbstractItemModel* model = table->model();
        // Compares each row with the one above it, starting at the second. Equal values may follow
        // each other.
        for (int row = 1; row < model->rowCount(); ++row)
            QVERIFY(model->index(row - 1, Tasks)
                        .data(results::ClassTableModel::SortRole)
                        .toLongLong() >=
                    model->index(row, Tasks).data(results::ClassTableModel::SortRole).toLongLong());
        // Anton's script gives 5 × 30 = 150, those of zoe and mia give 90 and 80. Sorted as text,
        // 90 would come first, because 9 is greater than 1.
        QCOMPARE(model->index(0, Tasks).data().toString(), QStringLiteral("150"));
    }

    void enterOnARowOpensThatPupilOnce() {
        ResultsWindow window(reading_, ResultsWindow::Audience::Teacher);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* table = window.findChild<QTableView*>(QStringLiteral("classTable"));
        auto* tabs = window.findChild<QTabWidget*>();
        const QModelIndex mia = table->model()->index(1, 0);
        QCOMPARE(mia.data().toString(), QStringLiteral("mia"));
        // The key goes to the current row, so focus and row are set before it is pressed.
        table->setFocus();
        table->setCurrentIndex(mia);
        QTest::keyClick(table, Qt::Key_Return);
        // The class and mia: free records bring no tab for the tasks of an assignment.
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(1), QStringLiteral("mia"));
        QCOMPARE(tabs->currentWidget()->accessibleName(), QStringLiteral("Schüler mia"));
        // Opening mia a second time must lead to the tab she already has, so the count stays at 2.
        window.OpenPupil(mia);
        QCOMPARE(tabs->count(), 2);
        window.grab().save(QStringLiteral("results-pupil-page.png"));
        tabs->setCurrentIndex(0);
        window.grab().save(QStringLiteral("results-class-page.png"));
    }

    void everyChartHasATableOfItsNumbersBesideIt() {
        ResultsWindow window(reading_, ResultsWindow::Audience::Teacher);
        auto* table = window.findChild<QTableView*>(QStringLiteral("classTable"));
        // The pupil is opened before the charts are collected, since two of the three belong to
        // the pupil's page.
        window.OpenPupil(table->model()->index(0, 0));
        const QList<QChartView*> charts = window.findChildren<QChartView*>();
        QCOMPARE(charts.size(), 3);  // the class's mistakes; a pupil's levels and mistakes
        for (QChartView* chart : charts) {
            QVERIFY(!chart->accessibleName().isEmpty());
            // Only direct children of the chart's parent count, so a table elsewhere on the page
            // cannot stand in for the one that belongs to this chart.
            const QList<QTableWidget*> beside =
                chart->parentWidget()->findChildren<QTableWidget*>(Qt::FindDirectChildrenOnly);
            QCOMPARE(beside.size(), 1);
            // A table without rows would leave the chart's numbers unread, so its being there is
            // not enough.
            QVERIFY2(beside.front()->rowCount() > 0, qPrintable(chart->accessibleName()));
            QVERIFY(!beside.front()->accessibleName().isEmpty());
        }
    }

    void aPupilsOwnRecordSpeaksToThePupil() {
        ClassReading own;
        // One pupil is all that such a window gets; the audience, not the number of pupils,
        // chooses the form of address.
        own.Pupils.push_back(reading_.Pupils.front());
        ResultsWindow window(own, ResultsWindow::Audience::Pupil);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Auswertung: Mein Lernstand"));
        // With a single record there is nothing to switch between, so the page stands without
        // tabs.
        QVERIFY(!window.findChild<QTabWidget*>());
        QVERIFY2(AllLabels(window).contains(QStringLiteral("Du hast ")),
                 qPrintable(AllLabels(window)));
        window.grab().save(QStringLiteral("results-own-record.png"));
    }

    void filesLeftOutAreListedWithTheirReason() {
        ClassReading reading = reading_;
        // The note is added to a copy by hand, so no file at this path is needed.
        reading.Notes.push_back(
            {QStringLiteral("/schule/abgabe/kaputt.sqlite"), QStringLiteral("leer"), true});
        ResultsWindow window(reading, ResultsWindow::Audience::Teacher);
        QListWidget* notes = nullptr;
        for (QListWidget* list : window.findChildren<QListWidget*>()) notes = list;
        QVERIFY(notes);
        // The shared class was read without notes, so the one added above is the only one.
        QCOMPARE(notes->count(), 1);
        // The file's name and why, in whole lines; its folder in the tooltip.
        QCOMPARE(notes->item(0)->text(), QStringLiteral("kaputt.sqlite – nicht gezeigt: leer"));
        QCOMPARE(notes->item(0)->toolTip(), QStringLiteral("/schule/abgabe/kaputt.sqlite"));
        // A long reason has to wrap, as the list would otherwise cut it off or scroll sideways.
        QVERIFY(notes->wordWrap());
        QVERIFY(notes->minimumHeight() >= 3 * notes->fontMetrics().lineSpacing());
    }

    // Hand-ins of two assignments: the teacher picks one, and its table has
    // a row per task under headings a screen reader reads in whole words.
    void theTasksOfAnAssignmentAreATableOfTheirOwn() {
        // Three pupils hand in one assignment and a fourth another. The wrong answers are chosen
        // so that task 1 has one shared by two pupils, and task 2 has one that looks like a
        // placeholder.
        QTemporaryDir handIns;
        using drill::Mistake;
        const record::AssignmentRef percent{"7b-1", "Prozente"};
        for (const auto& [login, checks] :
             std::vector<std::pair<std::string, std::vector<results::test::HandInCheck>>>{
                 {"ben",
                  {{1, "3 kg", Mistake::FactorHundred}, {1, "", Mistake::Right, false}, {2}}},
                 {"mia", {{1}, {2, "%1 kg", Mistake::Other}, {3}}},
                 {"tom", {{1, "3 kg", Mistake::FactorHundred}, {2}}}})
            QCOMPARE(results::test::WriteHandIn(
                         handIns.filePath(QString::fromStdString(login) + ".sqlite"), login,
                         percent, 1'800'000'000, checks),
                     std::string());
        // A second assignment, so that the choice has something to choose; its single check gives
        // a table of one row.
        QCOMPARE(results::test::WriteHandIn(handIns.filePath("zoe.sqlite"), "zoe",
                                            record::AssignmentRef{"7b-2", "Wiederholung"},
                                            1'800'000'000, {{1}}),
                 std::string());
        ResultsWindow window(reading::ReadClass(reading::FindRecordFiles({handIns.path()})),
                             ResultsWindow::Audience::Teacher);
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* tabs = window.findChild<QTabWidget*>();
        // Both assignments share one tab and are told apart by the choice on it, so the count is 2
        // and not 3.
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(1), QStringLiteral("Aufgaben der Übung"));
        tabs->setCurrentIndex(1);
        auto* choice = window.findChild<QComboBox*>(QStringLiteral("assignmentChoice"));
        QVERIFY(choice);
        QCOMPARE(choice->count(), 2);
        QCOMPARE(choice->currentText(), QStringLiteral("Prozente"));
        QVERIFY(!choice->accessibleName().isEmpty());

        auto* table = window.findChild<QTableWidget*>(QStringLiteral("taskTable"));
        QVERIFY(table);
        QCOMPARE(table->accessibleName(), QStringLiteral("Aufgaben der Übung „Prozente“"));
        // The checks name the tasks 1, 2 and 3 between them. Only mia reached task 3, and it still
        // gets its row.
        QCOMPARE(table->rowCount(), 3);
        const QStringList headings{"Nr.",           "Aufgabe",  "beantwortet", "1. Mal richtig",
                                   "häufig falsch", "Fehlerart"};
        QCOMPARE(table->columnCount(), headings.size());
        for (int column = 0; column < headings.size(); ++column) {
            // The heading on screen is short, so the full words must be in the tooltip, and a
            // screen reader must be given the same ones.
            const QTableWidgetItem* heading = table->horizontalHeaderItem(column);
            QCOMPARE(heading->text(), headings[column]);
            QVERIFY2(!heading->toolTip().isEmpty(), qPrintable(headings[column]));
            QCOMPARE(heading->data(Qt::AccessibleDescriptionRole).toString(), heading->toolTip());
        }
        // Task 1 was answered by ben, mia and tom, which gives 3. Only mia was right the first
        // time, as ben's right answer came after a wrong one. Ben and tom both typed 3 kg, which
        // gives 2×.
        const QStringList first{"1",
                                QString::fromStdString(results::test::HandInQuestion(1)),
                                "3",
                                "1",
                                QStringLiteral("3 kg (2×)"),
                                QStringLiteral("Faktor 100")};
        for (int column = 0; column < first.size(); ++column)
            QCOMPARE(table->item(0, column)->text(), first[column]);
        constexpr int Wrong = 4;
        // A pupil's text may contain %1. Put into a pattern by one arg call and followed by
        // another, it would be taken for a placeholder: the count 1 would turn %1 kg into 1 kg.
        QCOMPARE(table->item(1, Wrong)->text(), QStringLiteral("%1 kg (1×)"));
        QTest::qWait(50);
        QVERIFY2(ScrollingSideways(*tabs->currentWidget()).isEmpty(),
                 qPrintable(ScrollingSideways(*tabs->currentWidget()).join(u',')));
        window.grab().save(QStringLiteral("results-tasks-1280x800.png"));

        choice->setCurrentIndex(1);
        // Looked up again by name, so the test holds whether the page refills its table or builds
        // a new one.
        table = window.findChild<QTableWidget*>(QStringLiteral("taskTable"));
        QCOMPARE(table->accessibleName(), QStringLiteral("Aufgaben der Übung „Wiederholung“"));
        QCOMPARE(table->rowCount(), 1);

        // A pupil opened from the class comes after the tabs that stay.
        auto* classTable = window.findChild<QTableView*>(QStringLiteral("classTable"));
        window.OpenPupil(classTable->model()->index(0, 0));
        // Class and tasks keep the places 0 and 1, so the pupil's tab is the third and comes to
        // the front.
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->currentIndex(), 2);
    }

    void learningRecordsAloneHaveNoTaskTable() {
        ResultsWindow window(reading_, ResultsWindow::Audience::Teacher);
        // The shared class holds free games only, so the class page is the one tab.
        QCOMPARE(window.findChild<QTabWidget*>()->count(), 1);
        QVERIFY(!window.findChild<QTableWidget*>(QStringLiteral("taskTable")));
    }

    // "Übungsblatt …" makes the sheet of what is shown: the class on the
    // overview, the pupil on the pupil's tab.
    void thePracticeSheetIsForThePupilShownOrTheClass() {
        ResultsWindow window(reading_, ResultsWindow::Audience::Teacher);
        window.show();
        QAction* practice = nullptr;
        // The entry is found by its text, the & for the keyboard included.
        for (QAction* action : window.menuBar()->findChildren<QAction*>())
            if (action->text() == QStringLiteral("Ü&bungsblatt …")) practice = action;
        QVERIFY(practice && practice->isEnabled());
        // Triggers the entry and returns the title of the dialog it opens, or an empty text if
        // none came up.
        const auto dialogTitle = [&] {
            QString title;
            // A modal dialog holds trigger up until it is closed, so the timer has to be set
            // first. It fires in the dialog's own event loop, reads the title and closes the
            // dialog, and only then does trigger return.
            QTimer::singleShot(0, [&] {
                QWidget* dialog = QApplication::activeModalWidget();
                // Without a dialog the title stays empty, and the comparison fails with both texts
                // shown.
                if (!dialog) return;
                title = dialog->windowTitle();
                dialog->close();
            });
            practice->trigger();
            return title;
        };
        QCOMPARE(dialogTitle(), QStringLiteral("Übungsblatt für die Klasse – TalmiRon"));
        auto* table = window.findChild<QTableView*>(QStringLiteral("classTable"));
        // Opening a pupil brings that tab to the front, and the same entry must now name the pupil
        // instead of the class.
        window.OpenPupil(table->model()->index(0, 0));
        const QString login = table->model()->index(0, 0).data().toString();
        QCOMPARE(dialogTitle(), QStringLiteral("Übungsblatt für %1 – TalmiRon").arg(login));

        // With no records there is nobody to make a sheet for, so the entry is there but disabled.
        ResultsWindow empty(ClassReading{}, ResultsWindow::Audience::Teacher);
        for (QAction* action : empty.menuBar()->findChildren<QAction*>())
            if (action->text() == QStringLiteral("Ü&bungsblatt …")) QVERIFY(!action->isEnabled());
    }

private:
    // Holds the record files for the whole run and deletes them when the test object goes.
    QTemporaryDir folder_;
    // Filled once by initTestCase and only read by the tests after it.
    ClassReading reading_;
};

// Makes the QApplication that widgets and charts need and runs the slots. The moc file is included
// below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(ResultsWindowTest)
#include "results_window_test.moc"
