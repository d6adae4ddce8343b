// An assignment played to its end through the window, as a pupil plays it:
// the free game's endings never cut it short, its level holds, the photo
// follows the right answers, and its end is told once, then shown.
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "drill/assignment.h"
#include "tests/record/record_reader.h"
#include "tests/support/typed_answer.h"
#include "tests/window/form_fixture.h"

using drill::Element;
using window::test::FormFixture;

namespace {

constexpr int Level = 3;

drill::Assignment Assignment(int count) {
    drill::Assignment assignment;
    assignment.Id = "7b-lang";
    assignment.Title = "Prozente für die 7b";
    assignment.Request = {Level, count, {drill::AllKinds.begin(), drill::AllKinds.end()}};
    assignment.Seed = 901661;
    assignment.HandIn = "abgabe";
    return assignment;
}

QList<QMessageBox*> Boxes(const QWidget& form) { return form.findChildren<QMessageBox*>(); }

// Every answer of the one hand-in in `folder`: its levels before and after.
QList<QStringList> HandedInLevels(const QString& folder) {
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.sqlite")}, QDir::Files);
    if (files.size() != 1) return {};
    return record::test::RecordReader(QDir(folder).filePath(files.front()))
        .Rows(QStringLiteral("SELECT level_before, level_after FROM answer"));
}

}  // namespace

class AssignmentPlayTest : public QObject {
    Q_OBJECT
private slots:
    void playsToTheLastTaskAtItsLevel_data();
    void playsToTheLastTaskAtItsLevel();
};

void AssignmentPlayTest::playsToTheLastTaskAtItsLevel_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("wrongTasks");
    QTest::addColumn<QString>("told");
    QTest::addColumn<int>("tilesLeft");
    // Right throughout, a free game would end at the 27th answer, on the empty
    // mosaic and the top level at once.
    QTest::newRow("60 tasks, all right, the whole photo")
        << 60 << QList<int>{} << QStringLiteral("60 von 60 Aufgaben beim ersten Mal richtig.") << 0;
    // With a few wrong, a free game would end at the 39th.
    QTest::newRow("40 tasks, three wrong, 24 of 26 tiles taken")
        << 40 << QList<int>{5, 17, 33}
        << QStringLiteral("37 von 40 Aufgaben beim ersten Mal richtig.") << 2;
}

void AssignmentPlayTest::playsToTheLastTaskAtItsLevel() {
    QFETCH(int, count);
    QFETCH(QList<int>, wrongTasks);
    QFETCH(QString, told);
    QFETCH(int, tilesLeft);
    QTemporaryDir teacher;
    const QString collect = teacher.filePath(QStringLiteral("abgabe"));
    QVERIFY(QDir().mkpath(collect));

    FormFixture fixture;
    fixture.Form().PlayAssignment({Assignment(count), teacher.path()},
                                  {QStringLiteral(TALMIRON_JOURNAL_MODULE)});
    QVERIFY(fixture.Show());
    const QString levelTitle = QStringLiteral("Spielstärke: %1").arg(Level);
    QCOMPARE(fixture.Get<QLabel>(Element::Titel2L)->text(), levelTitle);

    for (int task = 1; task <= count; ++task) {
        QVERIFY2(fixture.Get<QPushButton>(Element::newB)->isEnabled(),
                 qPrintable(QString::number(task)));
        fixture.Click(Element::newB);
        const drill::Problem& problem = fixture.Form().Drill().State().Problem;
        const bool wrong = wrongTasks.contains(task);
        fixture.Type(QString::fromStdString(wrong ? drill::test::WrongAnswer(problem)
                                                  : drill::test::RightAnswer(problem)));
        fixture.Press(Qt::Key_Return);
        QCOMPARE(fixture.Form().Drill().State().Level, Level);
        QCOMPARE(fixture.Get<QLabel>(Element::Titel2L)->text(), levelTitle);
        QVERIFY2(fixture.Get(Element::SchlussP)->isHidden(), qPrintable(QString::number(task)));
        // The end is told once the last check is handed in, and not before.
        if (task < count) QCOMPARE(Boxes(fixture.Form()).size(), 0);
    }
    QTRY_COMPARE_WITH_TIMEOUT(Boxes(fixture.Form()).size(), 1, 10000);

    QCOMPARE(drill::CountShownTiles(fixture.Form().Drill().Tiles()), tilesLeft);
    QVERIFY(!fixture.Get<QPushButton>(Element::newB)->isEnabled());
    QMessageBox* done = Boxes(fixture.Form()).front();
    QVERIFY2(done->text().startsWith(
                 QStringLiteral("Die Übung „Prozente für die 7b“ ist fertig: ") + told),
             qPrintable(done->text()));
    QVERIFY2(done->text().contains(QDir::toNativeSeparators(collect)), qPrintable(done->text()));
    QCOMPARE(done->textFormat(), Qt::PlainText);

    // Enter in the answer box under the message checks nothing and tells nothing more.
    QTest::keyClick(fixture.Get(Element::LoesungE), Qt::Key_Return);
    QCOMPARE(fixture.Form().Drill().State().Attempts, count);
    QCOMPARE(Boxes(fixture.Form()).size(), 1);
    QVERIFY(fixture.Get(Element::SchlussP)->isHidden());

    // Then the end: the final panel, and its animation shrinks the work away.
    done->accept();
    QVERIFY(!fixture.Get(Element::SchlussP)->isHidden());
    QCOMPARE(fixture.Get<QLabel>(Element::SchlussxL)->text(),
             QStringLiteral("Die Übung ist zu Ende!"));
    const int height = fixture.Get(Element::ArbeitsP)->height();
    QTRY_VERIFY_WITH_TIMEOUT(fixture.Get(Element::ArbeitsP)->height() < height, 10000);
    QTRY_COMPARE(Boxes(fixture.Form()).size(), 0);

    // Every check handed in at the assignment's level.
    QTRY_COMPARE_WITH_TIMEOUT(HandedInLevels(collect).size(), count, 10000);
    for (const QStringList& levels : HandedInLevels(collect))
        QCOMPARE(levels, (QStringList{QString::number(Level), QString::number(Level)}));
}

QTEST_MAIN(AssignmentPlayTest)
#include "assignment_play_test.moc"
