// What the window sends a screen reader, caught where Qt hands it to the
// platform: one notification per check with its details, none for a task's
// start, the question on the answer box before the box gets the focus, and
// no word of the answer box being cleared while it has no focus.
#include <algorithm>
#include <random>
#include <vector>

#include <QAccessible>
#include <QLabel>
#include <QtTest>

#include "tests/support/typed_answer.h"
#include "tests/window/form_fixture.h"

using drill::Element;
using window::test::FormFixture;

namespace {

struct Sent {
    QObject* object;
    QAccessible::Event type;
};

std::vector<Sent> sent;

void Record(QAccessibleEvent* event) { sent.push_back({event->object(), event->type()}); }

// The events for `object`, in the order they were sent.
std::vector<QAccessible::Event> SentFor(const QObject* object) {
    std::vector<QAccessible::Event> types;
    for (const Sent& event : sent) {
        if (event.object == object) types.push_back(event.type);
    }
    return types;
}

long Count(const std::vector<QAccessible::Event>& types, QAccessible::Event type) {
    return std::count(types.begin(), types.end(), type);
}

bool IsTextEvent(QAccessible::Event type) {
    return type == QAccessible::TextInserted || type == QAccessible::TextRemoved ||
           type == QAccessible::TextUpdated || type == QAccessible::TextCaretMoved;
}

}  // namespace

class WindowEventsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { sent.clear(); }
    void checkShowsTheHintAnewOnceWithItsDetails_data();
    void checkShowsTheHintAnewOnceWithItsDetails();
    void taskStartIsHeardThroughTheAnswerBoxAlone();
    void answerBoxClearedWithoutFocusIsUnheard();
};

void WindowEventsTest::initTestCase() {
    // The bridge comes up once it has reached the accessibility bus.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    QAccessible::installUpdateHandler(Record);
}

void WindowEventsTest::checkShowsTheHintAnewOnceWithItsDetails_data() {
    QTest::addColumn<bool>("right");
    QTest::newRow("wrong answer") << false;
    QTest::newRow("right answer") << true;
}

void WindowEventsTest::checkShowsTheHintAnewOnceWithItsDetails() {
    QFETCH(bool, right);
    FormFixture fixture;
    QVERIFY(fixture.Show());
    std::mt19937 choices(3);
    fixture.Press(Qt::Key_Return);
    const drill::Problem& problem = fixture.Form().Drill().State().Problem;
    fixture.Type(QString::fromStdString(right ? drill::test::RightAnswer(problem, choices)
                                              : drill::test::WrongAnswer(problem, choices)));
    sent.clear();
    fixture.Press(Qt::Key_Return);

    auto* hint = fixture.Get<QLabel>(Element::HintL);
    QCOMPARE(Count(SentFor(hint), QAccessible::ObjectShow), 1);
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(hint);
    QCOMPARE(notification->role(), QAccessible::Notification);
    QCOMPARE(notification->text(QAccessible::Name), hint->text());
    const QString details = notification->text(QAccessible::Description);
    if (right) {
        QCOMPARE(details, QString());
    } else {
        const QString correction = fixture.Get<QLabel>(Element::KorrekturL)->text();
        QVERIFY2(details.startsWith(QStringLiteral("Richtig: ") + correction + QLatin1Char('.')),
                 qPrintable(details));
    }
    // The notification is shown once the check has said all it has to say.
    QCOMPARE(sent.back().object, hint);
}

void WindowEventsTest::taskStartIsHeardThroughTheAnswerBoxAlone() {
    FormFixture fixture;
    QVERIFY(fixture.Show());
    sent.clear();
    fixture.Press(Qt::Key_Return);

    auto* hint = fixture.Get(Element::HintL);
    QCOMPARE(Count(SentFor(hint), QAccessible::ObjectShow), 0);
    QWidget* answerBox = fixture.Get(Element::LoesungE);
    QCOMPARE(fixture.FocusWidget(), answerBox);
    const QString question = fixture.Get<QLabel>(Element::AufgabeL)->text().simplified();
    QCOMPARE(answerBox->accessibleDescription(), question);
    // A screen reader reads the description when the focus arrives.
    const std::vector<QAccessible::Event> events = SentFor(answerBox);
    const auto described = std::find(events.begin(), events.end(), QAccessible::DescriptionChanged);
    const auto focused = std::find(events.begin(), events.end(), QAccessible::Focus);
    QVERIFY(focused != events.end());
    QVERIFY(described < focused);
}

void WindowEventsTest::answerBoxClearedWithoutFocusIsUnheard() {
    FormFixture fixture;
    QVERIFY(fixture.Show());
    fixture.Press(Qt::Key_Return);
    fixture.Type(QStringLiteral("12 kg"));
    fixture.Press(Qt::Key_Return);
    QWidget* answerBox = fixture.Get(Element::LoesungE);
    QVERIFY(answerBox->property("text").toString().size() > 0);
    sent.clear();

    fixture.Press(Qt::Key_Return);
    const std::vector<QAccessible::Event> events = SentFor(answerBox);
    const auto focused = std::find(events.begin(), events.end(), QAccessible::Focus);
    QVERIFY(focused != events.end());
    QVERIFY(std::none_of(events.begin(), focused, IsTextEvent));
    // Once it has the focus, what is typed is heard again.
    sent.clear();
    fixture.Type(QStringLiteral("5"));
    QVERIFY(Count(SentFor(answerBox), QAccessible::TextInserted) +
                Count(SentFor(answerBox), QAccessible::TextUpdated) >
            0);
}

QTEST_MAIN(WindowEventsTest)
#include "window_events_test.moc"
