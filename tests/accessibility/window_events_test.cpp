// What the window sends a screen reader, caught where Qt hands it to the
// platform: one notification per check, shown after the focus has moved and
// holding the whole announcement in one label; none for a task's start; the
// question in the answer box's name before the box gets the focus; and no word
// of the answer box being cleared while it has no focus.
#include <algorithm>
#include <random>
#include <vector>

#include <QAccessible>
#include <QLabel>
#include <QtTest>

#include "tests/support/typed_answer.h"
#include "tests/window/form_fixture.h"
#include "window/check_notice.h"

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
    void checkShowsTheNoticeAnewOnceAfterTheFocusMoved_data();
    void checkShowsTheNoticeAnewOnceAfterTheFocusMoved();
    void taskStartIsHeardThroughTheAnswerBoxAlone();
    void answerBoxClearedWithoutFocusIsUnheard();
};

void WindowEventsTest::initTestCase() {
    // The bridge comes up once it has reached the accessibility bus.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    QAccessible::installUpdateHandler(Record);
}

void WindowEventsTest::checkShowsTheNoticeAnewOnceAfterTheFocusMoved_data() {
    QTest::addColumn<bool>("right");
    QTest::newRow("wrong answer") << false;
    QTest::newRow("right answer") << true;
}

void WindowEventsTest::checkShowsTheNoticeAnewOnceAfterTheFocusMoved() {
    QFETCH(bool, right);
    FormFixture fixture;
    QVERIFY(fixture.Show());
    std::mt19937 choices(3);
    for (int check = 0; check < 2; ++check) {
        fixture.Press(Qt::Key_Return);
        const drill::Problem& problem = fixture.Form().Drill().State().Problem;
        fixture.Type(QString::fromStdString(right ? drill::test::RightAnswer(problem, choices)
                                                  : drill::test::WrongAnswer(problem, choices)));
        sent.clear();
        fixture.Press(Qt::Key_Return);

        auto* notice = fixture.Form().findChild<window::CheckNotice*>();
        QVERIFY(notice);
        QVERIFY(notice->isHidden());
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(Count(SentFor(notice), QAccessible::ObjectShow), 1);
        // Shown after the focus went to "neue Aufgabe", which would end a flash.
        const auto focused = std::find_if(sent.begin(), sent.end(), [](const Sent& event) {
            return event.type == QAccessible::Focus;
        });
        QVERIFY(focused != sent.end());
        QCOMPARE(focused->object, fixture.Get(Element::newB));
        QCOMPARE(sent.back().object, notice);

        QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(notice);
        QCOMPARE(notification->role(), QAccessible::Notification);
        QCOMPARE(notification->text(QAccessible::Name), QString());
        QCOMPARE(notification->childCount(), 1);
        QAccessibleInterface* label = notification->child(0);
        QCOMPARE(label->role(), QAccessible::StaticText);
        QVERIFY(label->relations().isEmpty());
        const QString said = label->text(QAccessible::Name);
        const QString hint = fixture.Get<QLabel>(Element::HintL)->text();
        QVERIFY2(said.startsWith(hint), qPrintable(said));
        if (right) {
            QCOMPARE(said, hint);
        } else {
            const QString correction = fixture.Get<QLabel>(Element::KorrekturL)->text();
            QVERIFY2(said.contains(QStringLiteral(" Richtig: ") + correction + QLatin1Char('.')),
                     qPrintable(said));
        }
    }
}

void WindowEventsTest::taskStartIsHeardThroughTheAnswerBoxAlone() {
    FormFixture fixture;
    QVERIFY(fixture.Show());
    sent.clear();
    fixture.Press(Qt::Key_Return);

    auto* notice = fixture.Form().findChild<window::CheckNotice*>();
    QTest::qWait(window::CheckNotice::ShowDelayMs * 2);
    QCOMPARE(Count(SentFor(notice), QAccessible::ObjectShow), 0);
    QWidget* answerBox = fixture.Get(Element::LoesungE);
    QCOMPARE(fixture.FocusWidget(), answerBox);
    const QString question = fixture.Get<QLabel>(Element::AufgabeL)->text().simplified();
    QCOMPARE(answerBox->accessibleName(), QStringLiteral("Antwort: ") + question);
    QVERIFY(answerBox->accessibleDescription().isEmpty());
    // A screen reader, and a braille display, take the name when the focus
    // arrives: it must be there before.
    const std::vector<QAccessible::Event> events = SentFor(answerBox);
    const auto named = std::find(events.begin(), events.end(), QAccessible::NameChanged);
    const auto focused = std::find(events.begin(), events.end(), QAccessible::Focus);
    QVERIFY(focused != events.end());
    QVERIFY(named < focused);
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
