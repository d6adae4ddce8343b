// The window on an assignment: its tasks in order, which of how many is
// asked, a hand-in after every check, and the word at the end.
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "drill/assignment.h"
#include "tests/record/record_reader.h"
#include "tests/window/form_fixture.h"

using drill::Element;
using window::test::FormFixture;

namespace {

int HandedInAnswers(const QString& folder) {
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.sqlite")}, QDir::Files);
    // Every number of files but one gives zero or less, so the caller's polling goes on waiting.
    // Two files give -2, which cannot pass for a count of answers.
    if (files.size() != 1) return -static_cast<int>(files.size());
    return record::test::RecordReader(QDir(folder).filePath(files.front()))
        .Value(QStringLiteral("SELECT count(*) FROM answer"))
        .toInt();
}

}  // namespace

class AssignmentWindowTest : public QObject {
    Q_OBJECT
private slots:
    void playsTheTasksInOrderAndHandsInAfterEveryCheck();
};

void AssignmentWindowTest::playsTheTasksInOrderAndHandsInAfterEveryCheck() {
    QTemporaryDir teacher;
    // HandIn below names this folder relative to the one handed over with the assignment, so it is
    // made inside teacher.path().
    QVERIFY(QDir(teacher.path()).mkpath(QStringLiteral("_einsammeln")));
    const QString collect = teacher.filePath(QStringLiteral("_einsammeln"));
    drill::Assignment assignment;
    assignment.Id = "7b-1";
    assignment.Title = "Prozente für die 7b";
    // Level 2, three tasks, rates only. As each question asks for a rate, the "5 %" typed below
    // has a fitting unit whatever is drawn.
    assignment.Request = {2, 3, {drill::ProblemKind::Prozentsatz}};
    assignment.Seed = 7;
    assignment.HandIn = "_einsammeln";
    // Worked out from the same assignment the window gets, so the questions can be compared one by
    // one, in order.
    const std::vector<drill::SheetTask> tasks = drill::AssignmentTasks(assignment, "");

    FormFixture fixture;
    fixture.Form().PlayAssignment({assignment, teacher.path()},
                                  {QStringLiteral(TALMIRON_JOURNAL_MODULE)});
    QVERIFY(fixture.Show());
    QCOMPARE(fixture.Form().windowTitle(), QStringLiteral("TalmiRon – Prozente für die 7b"));
    QCOMPARE(fixture.Get<QLabel>(Element::VersucheL)->text(), QStringLiteral("von 3"));

    for (int task = 0; task < 3; ++task) {
        fixture.Click(Element::newB);
        QCOMPARE(fixture.Get<QLabel>(Element::AufgabeL)->text().toStdString(),
                 tasks[static_cast<std::size_t>(task)].Task.QuestionText);
        QCOMPARE(fixture.Get<QLabel>(Element::AnzahlL)->text(), QString::number(task + 1));
        // Nothing below depends on whether this is right: each check has to be handed in either
        // way.
        fixture.Type(QStringLiteral("5 %"));
        fixture.Press(Qt::Key_Return);
        // Handed in whole after each check, off the window's thread.
        QTRY_COMPARE_WITH_TIMEOUT(HandedInAnswers(collect), task + 1, 10000);
    }

    // The message may appear only after the last hand-in has reached the folder, so the test polls
    // for it instead of looking once.
    QTRY_VERIFY(fixture.Form().findChild<QMessageBox*>() != nullptr);
    const QMessageBox* done = fixture.Form().findChild<QMessageBox*>();
    QVERIFY2(done->text().contains(QStringLiteral("„Prozente für die 7b“ ist fertig")),
             qPrintable(done->text()));
    QVERIFY2(done->text().contains(QDir::toNativeSeparators(collect)), qPrintable(done->text()));
    // No fourth task can be asked for.
    QVERIFY(!fixture.Get<QPushButton>(Element::newB)->isEnabled());
}

QTEST_MAIN(AssignmentWindowTest)
#include "assignment_window_test.moc"
