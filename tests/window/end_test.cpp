// The end of a game: the timer's pace and the work panel shrinking away.
#include <QTimer>
#include <QtTest>

#include "tests/window/form_fixture.h"
#include "window/end_animation.h"

using drill::Element;
using window::EndAnimation;
using window::EndStep;
using window::PanelBox;
using window::test::FormFixture;

class EndTest : public QObject {
    Q_OBJECT
private slots:
    void timerStartsSlowThenTicksEveryTenthSecond();
    void workPanelShrinksAwayAfterTheFinalPanel_data();
    void workPanelShrinksAwayAfterTheFinalPanel();
    void countOnlyRunsWhileTheFinalPanelIsUp();
};

// The form is never shown here, so the timer has to run from the constructor on. Its handler is
// called by hand, which spares the test waiting out the first second.
void EndTest::timerStartsSlowThenTicksEveryTenthSecond() {
    FormFixture fixture;
    auto* timer = fixture.Form().findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    fixture.Form().Timer1Timer();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 100);
}

// Ticks 1 to 19 change nothing; from the 20th on, each tick moves the corner in by one pixel and
// takes two off width and height, until the panel is flat. So 119 ticks make 100 shrinks: x is 207
// + 100 = 307 and the width 552 - 200 = 352.
void EndTest::workPanelShrinksAwayAfterTheFinalPanel_data() {
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QRect>("panel");
    QTest::addColumn<bool>("endButton");
    QTest::newRow("stands still for 19 ticks") << 19 << QRect(207, 140, 552, 386) << false;
    QTest::newRow("shrinks one pixel a side on the 20th")
        << 20 << QRect(208, 141, 550, 384) << false;
    QTest::newRow("100 ticks later") << 119 << QRect(307, 240, 352, 186) << false;
    // 212 - 19 = 193 shrinks use up the height, 386 - 2 * 193 = 0, while 552 - 386 = 166 pixels of
    // width are left.
    QTest::newRow("flat after 193 shrinking ticks") << 212 << QRect(400, 333, 166, 0) << false;
    QTest::newRow("the next tick brings the end button") << 213 << QRect(400, 333, 166, 0) << true;
    QTest::newRow("and then nothing changes") << 400 << QRect(400, 333, 166, 0) << true;
}

void EndTest::workPanelShrinksAwayAfterTheFinalPanel() {
    QFETCH(int, ticks);
    QFETCH(QRect, panel);
    QFETCH(bool, endButton);
    FormFixture fixture;
    QVERIFY(fixture.Show());
    // Stopped, so that no tick of the running timer is added to those the loop gives.
    fixture.Form().findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    // The count needs the final panel to be up; without it the ticks below would leave the work
    // panel as it is.
    fixture.Form().Elements().SetVisible(Element::SchlussP, true);
    for (int i = 0; i < ticks; ++i) fixture.Form().Timer1Timer();

    QCOMPARE(fixture.Get(Element::ArbeitsP)->geometry(), panel);
    // The contents keep their places relative to the panel's corner.
    QCOMPARE(fixture.Get(Element::newB)->geometry(), QRect(8, 328, 121, 49));
    // isHidden() asks for the button's own state, whereas isVisible() would also depend on its
    // parents.
    QCOMPARE(!fixture.Get(Element::Ende2B)->isHidden(), endButton);
    if (endButton) QCOMPARE(fixture.FocusWidget(), fixture.Get(Element::Ende2B));
}

void EndTest::countOnlyRunsWhileTheFinalPanelIsUp() {
    EndAnimation animation;
    PanelBox box{207, 140, 552, 386};
    // Fifty ticks without the final panel must not use up any of the 19 still ones that follow.
    for (int i = 0; i < 50; ++i) QCOMPARE(animation.Tick(false, box, false), EndStep::None);
    QCOMPARE(animation.ShrinkCount(), 0);
    for (int i = 0; i < 19; ++i) QCOMPARE(animation.Tick(true, box, false), EndStep::None);
    QCOMPARE(box, (PanelBox{207, 140, 552, 386}));
    QCOMPARE(animation.Tick(true, box, false), EndStep::Shrink);
    QCOMPARE(box, (PanelBox{208, 141, 550, 384}));
    // A panel of odd height ends one pixel high, which counts as flat.
    PanelBox odd{0, 0, 10, 3};
    EndAnimation oddAnimation;
    for (int i = 0; i < 19; ++i) oddAnimation.Tick(true, odd, false);
    QCOMPARE(oddAnimation.Tick(true, odd, false), EndStep::Shrink);
    QCOMPARE(odd, (PanelBox{1, 1, 8, 1}));
    QCOMPARE(oddAnimation.Tick(true, odd, false), EndStep::ShowEndButton);
    // The same flat box with the last argument true asks for nothing more, so the button is
    // brought up once and not at every later tick.
    QCOMPARE(oddAnimation.Tick(true, odd, true), EndStep::None);
}

QTEST_MAIN(EndTest)
#include "end_test.moc"
