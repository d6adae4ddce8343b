// The window with the learning record off, on, and stopped by a file it
// cannot write: what the title says, and what lands in the data folder.
#include <QAccessible>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "product/facts.h"
#include "record/places.h"
#include "tests/record/record_reader.h"
#include "tests/window/form_fixture.h"

using drill::Element;
using window::test::FormFixture;

namespace {

const QString PlainTitle = QStringLiteral(PRODUCT_NAME);
const QString RecordTitle = QString::fromUtf8(PRODUCT_NAME " – Lernprotokoll");

// One task and a check of "5 %" from the keyboard, as a pupil plays.
void PlayOneTask(FormFixture& fixture) {
    fixture.Click(Element::newB);
    fixture.Type(QStringLiteral("5 %"));
    fixture.Press(Qt::Key_Return);
}

QString SpokenName(QWidget& window) {
    return QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Name);
}

}  // namespace

class RecordWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void recordOffWritesNothing();
    void recordOnSaysSoAndKeepsTheGame();
    void recordThatCannotBeWrittenLeavesTheTitle();

private:
    std::unique_ptr<QTemporaryDir> dataHome_;
};

void RecordWindowTest::init() {
    dataHome_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", dataHome_->path().toUtf8());
}

void RecordWindowTest::cleanup() { qunsetenv("XDG_DATA_HOME"); }

// Checked on the folder: nothing at all is made in it.
void RecordWindowTest::recordOffWritesNothing() {
    {
        FormFixture fixture;
        QVERIFY(fixture.Show());
        QCOMPARE(fixture.Form().windowTitle(), PlainTitle);
        PlayOneTask(fixture);
        fixture.Form().close();
    }
    QCOMPARE(QDir(dataHome_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{});
}

void RecordWindowTest::recordOnSaysSoAndKeepsTheGame() {
    {
        FormFixture fixture;
        fixture.Form().KeepRecord({QStringLiteral(TALMIRON_JOURNAL_MODULE)});
        QCOMPARE(fixture.Form().windowTitle(), RecordTitle);
        QVERIFY(fixture.Show());
        QCOMPARE(SpokenName(fixture.Form()), RecordTitle);
        PlayOneTask(fixture);
        fixture.Form().close();
        QCOMPARE(fixture.Form().windowTitle(), RecordTitle);
    }
    const record::test::RecordReader file(record::RecordFilePath());
    QCOMPARE(file.Rows(QStringLiteral("SELECT attempts, ended IS NOT NULL FROM game")),
             (QList<QStringList>{{"1", "1"}}));
    QCOMPARE(file.Value(QStringLiteral("SELECT typed FROM answer")), QStringLiteral("5 %"));
}

// A folder where the file belongs: the game plays on, and the title no longer
// says that it keeps a record.
void RecordWindowTest::recordThatCannotBeWrittenLeavesTheTitle() {
    QVERIFY(QDir().mkpath(record::RecordFilePath()));
    FormFixture fixture;
    fixture.Form().KeepRecord({QStringLiteral(TALMIRON_JOURNAL_MODULE)});
    QVERIFY(fixture.Show());
    QTRY_COMPARE(fixture.Form().windowTitle(), PlainTitle);
    QCOMPARE(SpokenName(fixture.Form()), PlainTitle);
    PlayOneTask(fixture);
    QCOMPARE(fixture.Form().Drill().State().Attempts, 1);
}

QTEST_MAIN(RecordWindowTest)
#include "record_window_test.moc"
