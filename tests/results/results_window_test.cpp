// The window "Auswertung" on a class of scripted pupils: the table, its
// sorting, a pupil opened from it, every chart with its numbers beside it,
// and a pupil's own record. Each page is also saved as a picture to look at.
#include <QChartView>
#include <QLabel>
#include <QListWidget>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "results/class_reading.h"
#include "results/class_table_model.h"
#include "results/results_window.h"
#include "tests/results/recorded_pupils.h"

using results::ClassReading;
using results::ResultsWindow;

class ResultsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        for (const results::test::ScriptedPupil& pupil :
             {results::test::ScriptedPupil{"zoe", 3, 30, 31},
              {"anton", 5, 30, 32},
              {"mia", 2, 40, 33}}) {
            const std::string problem =
                results::test::PlayAndRecord(
                    pupil, folder_.filePath(QString::fromStdString(pupil.Login) + ".sqlite"), false)
                    .Problem;
            QVERIFY2(problem.empty(), problem.c_str());
        }
        reading_ = results::ReadClass(results::FindRecordFiles({folder_.path()}));
        QCOMPARE(reading_.Pupils.size(), 3u);
    }

    void tableShowsOneRowPerPupilUnderTheOverviewsHeadings() {
        ResultsWindow window(reading_, ResultsWindow::Audience::Teacher);
        auto* table = window.findChild<QTableView*>(QStringLiteral("classTable"));
        QVERIFY(table);
        QCOMPARE(table->model()->rowCount(), 3);
        const QStringList headings{
            "Schüler",          "Spiele",           "Aufgaben",  "beim ersten Mal richtig",
            "Prozentsatz",      "Prozentwert",      "Grundwert", "höchste Stufe",
            "zuletzt gespielt", "häufigster Fehler"};
        QCOMPARE(table->model()->columnCount(), headings.size());
        for (int column = 0; column < headings.size(); ++column)
            QCOMPARE(table->model()->headerData(column, Qt::Horizontal).toString(),
                     headings[column]);
        QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("anton"));
    }

    void sortsNumbersAsNumbers() {
        ResultsWindow window(reading_, ResultsWindow::Audience::Teacher);
        auto* table = window.findChild<QTableView*>(QStringLiteral("classTable"));
        constexpr int Tasks = 2;
        table->sortByColumn(Tasks, Qt::DescendingOrder);
        QAbstractItemModel* model = table->model();
        for (int row = 1; row < model->rowCount(); ++row)
            QVERIFY(model->index(row - 1, Tasks)
                        .data(results::ClassTableModel::SortRole)
                        .toLongLong() >=
                    model->index(row, Tasks).data(results::ClassTableModel::SortRole).toLongLong());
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
        table->setFocus();
        table->setCurrentIndex(mia);
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(1), QStringLiteral("mia"));
        QCOMPARE(tabs->currentWidget()->accessibleName(), QStringLiteral("Schüler mia"));
        window.OpenPupil(mia);
        QCOMPARE(tabs->count(), 2);
        window.grab().save(QStringLiteral("results-pupil-page.png"));
        tabs->setCurrentIndex(0);
        window.grab().save(QStringLiteral("results-class-page.png"));
    }

    void everyChartHasATableOfItsNumbersBesideIt() {
        ResultsWindow window(reading_, ResultsWindow::Audience::Teacher);
        auto* table = window.findChild<QTableView*>(QStringLiteral("classTable"));
        window.OpenPupil(table->model()->index(0, 0));
        const QList<QChartView*> charts = window.findChildren<QChartView*>();
        QCOMPARE(charts.size(), 3);  // the class's mistakes; a pupil's levels and mistakes
        for (QChartView* chart : charts) {
            QVERIFY(!chart->accessibleName().isEmpty());
            const QList<QTableWidget*> beside =
                chart->parentWidget()->findChildren<QTableWidget*>(Qt::FindDirectChildrenOnly);
            QCOMPARE(beside.size(), 1);
            QVERIFY2(beside.front()->rowCount() > 0, qPrintable(chart->accessibleName()));
            QVERIFY(!beside.front()->accessibleName().isEmpty());
        }
    }

    void aPupilsOwnRecordSpeaksToThePupil() {
        ClassReading own;
        own.Pupils.push_back(reading_.Pupils.front());
        ResultsWindow window(own, ResultsWindow::Audience::Pupil);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Auswertung: Mein Lernstand"));
        QVERIFY(!window.findChild<QTabWidget*>());
        bool spoken = false;
        for (const QLabel* label : window.findChildren<QLabel*>())
            spoken |= label->text().startsWith(QStringLiteral("Du hast "));
        QVERIFY(spoken);
        window.grab().save(QStringLiteral("results-own-record.png"));
    }

    void filesLeftOutAreListedWithTheirReason() {
        ClassReading reading = reading_;
        reading.Notes.push_back(
            {QStringLiteral("/schule/abgabe/kaputt.sqlite"), QStringLiteral("leer"), true});
        ResultsWindow window(reading, ResultsWindow::Audience::Teacher);
        QListWidget* notes = nullptr;
        for (QListWidget* list : window.findChildren<QListWidget*>()) notes = list;
        QVERIFY(notes);
        QCOMPARE(notes->count(), 1);
        QCOMPARE(notes->item(0)->text(),
                 QStringLiteral("/schule/abgabe/kaputt.sqlite: weggelassen, leer"));
    }

private:
    QTemporaryDir folder_;
    ClassReading reading_;
};

QTEST_MAIN(ResultsWindowTest)
#include "results_window_test.moc"
