// Playing: rounds from the keyboard alone and with the mouse, the Enter key,
// the memos, the click bands where one label covers another, and the end
// buttons.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "tests/support/shown_texts.h"
#include "tests/support/typed_answer.h"
#include "tests/window/form_fixture.h"

using drill::Element;
using drill::Sound;
using window::test::FormFixture;

Q_DECLARE_METATYPE(drill::Element)
Q_DECLARE_METATYPE(drill::Sound)

namespace {

const QString RightHint = QString::fromStdString(drill::test::RightHint);
const QString CheatHint = QString::fromStdString(drill::test::CheatHint);

// Works the answer out from the problem drawn, so the rounds do not depend on which numbers come
// up.
QString CorrectAnswer(const drill::Problem& problem) {
    return QString::fromStdString(drill::test::RightAnswer(problem));
}

QString Hint(FormFixture& fixture) { return fixture.Get<QLabel>(Element::HintL)->text(); }

}  // namespace

// Each test builds its own FormFixture, so no count, focus or open memo carries over from one test
// or row to the next.
class PlayTest : public QObject {
    Q_OBJECT
private slots:
    void keyboardAloneRound_data();
    void keyboardAloneRound();
    void mouseRound();
    void enterInAnswerBoxChecksWhateverItsState_data();
    void enterInAnswerBoxChecksWhateverItsState();
    void enterPressesFocusedButtonOnlyWithoutModifiers_data();
    void enterPressesFocusedButtonOnlyWithoutModifiers();
    void memosOpenAndCloseOnClicks_data();
    void memosOpenAndCloseOnClicks();
    void coveringLabelTakesTheClick_data();
    void coveringLabelTakesTheClick();
    void enterAfterTheGameEndsClosesNothing();
    void handlersAreSlotsByName_data();
    void handlersAreSlotsByName();
    void endButtonsCloseAtOnce_data();
    void endButtonsCloseAtOnce();
};

// Both rows count as one attempt; they differ in the hint, the score and the sound that the check
// leads to.
void PlayTest::keyboardAloneRound_data() {
    QTest::addColumn<bool>("typeCorrectAnswer");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("successes");
    QTest::addColumn<Sound>("sound");
    QTest::newRow("correct answer scores") << true << RightHint << 1 << Sound::Default;
    QTest::newRow("empty answer is rejected")
        << false << QString::fromStdString(drill::test::MissingHint) << 0 << Sound::Error;
}

// Type, Enter, Enter: the whole game runs without a mouse.
void PlayTest::keyboardAloneRound() {
    QFETCH(bool, typeCorrectAnswer);
    QFETCH(QString, hint);
    QFETCH(int, successes);
    QFETCH(Sound, sound);

    FormFixture fixture;
    QVERIFY(fixture.Show());
    // The first Enter can start a task only because the fresh window already has its focus on the
    // new-task button.
    QCOMPARE(fixture.FocusWidget(), fixture.Get(Element::newB));
    fixture.Press(Qt::Key_Return);
    // Refers to the form's live state, so the counts read below follow each key press without
    // being fetched again. It must not be used after the fixture is gone.
    const drill::DrillState& state = fixture.Form().Drill().State();
    QCOMPARE(state.Attempts, 1);
    QCOMPARE(fixture.FocusWidget(), fixture.Get(Element::LoesungE));

    // In the other row nothing is typed, so the next Enter checks an empty box.
    if (typeCorrectAnswer) fixture.Type(CorrectAnswer(state.Problem));
    fixture.Press(Qt::Key_Return);
    QCOMPARE(Hint(fixture), hint);
    QCOMPARE(state.Successes, successes);
    QCOMPARE(fixture.Sound().Played.front(), sound);
    // The press that checked did not also start the next task.
    QCOMPARE(state.Attempts, 1);
    // The focus has gone back to the new-task button and the answer is locked, so the next Enter
    // starts a task instead of checking the old answer again.
    QCOMPARE(fixture.FocusWidget(), fixture.Get(Element::newB));
    QVERIFY(fixture.Get<QLineEdit>(Element::LoesungE)->isReadOnly());

    // The third press starts the second task: the box must be empty, open for typing and focused,
    // or the next answer could not be typed without the mouse.
    fixture.Press(Qt::Key_Return);
    QCOMPARE(state.Attempts, 2);
    QCOMPARE(fixture.FocusWidget(), fixture.Get(Element::LoesungE));
    QVERIFY(!fixture.Get<QLineEdit>(Element::LoesungE)->isReadOnly());
    QVERIFY(fixture.Get<QLineEdit>(Element::LoesungE)->text().isEmpty());
}

// The two buttons take turns: during a task Check is enabled and the new-task button is not, and a
// check disables Check again. The labels are read as well as the state, to show that the counts
// reach the window.
void PlayTest::mouseRound() {
    FormFixture fixture;
    QVERIFY(fixture.Show());
    const drill::DrillState& state = fixture.Form().Drill().State();
    fixture.Click(Element::newB);
    QCOMPARE(state.Attempts, 1);
    QVERIFY(fixture.Get(Element::CheckB)->isEnabled());
    QVERIFY(!fixture.Get(Element::newB)->isEnabled());

    fixture.Click(Element::LoesungE);
    fixture.Type(CorrectAnswer(state.Problem));
    fixture.Click(Element::CheckB);
    QCOMPARE(Hint(fixture), RightHint);
    QCOMPARE(state.Successes, 1);
    QCOMPARE(fixture.Get<QLabel>(Element::PlusL)->text(), QStringLiteral("1"));
    QVERIFY(!fixture.Get(Element::CheckB)->isEnabled());

    fixture.Click(Element::newB);
    QCOMPARE(state.Attempts, 2);
    QCOMPARE(fixture.Get<QLabel>(Element::AnzahlL)->text(), QStringLiteral("2"));
}

// Two moments at which Check is disabled while the answer box can still receive Enter: no task has
// been started yet, or the task has already been checked.
void PlayTest::enterInAnswerBoxChecksWhateverItsState_data() {
    QTest::addColumn<bool>("afterACheck");
    QTest::newRow("before the first task") << false;
    QTest::newRow("read-only after a check, Check disabled") << true;
}

// Enter in the box runs the check even though the button is disabled. With no open task the check
// gives the cheat hint and the correction label and must leave both counts alone, so a second
// Enter on a right answer cannot score twice.
void PlayTest::enterInAnswerBoxChecksWhateverItsState() {
    QFETCH(bool, afterACheck);
    FormFixture fixture;
    QVERIFY(fixture.Show());
    const drill::DrillState& state = fixture.Form().Drill().State();
    if (afterACheck) {
        fixture.Click(Element::newB);
        // Goes to the answer box without a click there, since starting a task moves the focus to
        // it.
        fixture.Type(CorrectAnswer(state.Problem));
        fixture.Press(Qt::Key_Return);
        QCOMPARE(Hint(fixture), RightHint);
        // The check moved the focus to the new-task button. Without this click the next Enter
        // would start a task and not reach the box.
        fixture.Click(Element::LoesungE);
        QVERIFY(fixture.Get<QLineEdit>(Element::LoesungE)->isReadOnly());
    } else {
        fixture.Click(Element::LoesungE);
        fixture.Type(QStringLiteral("5 %"));
    }
    QVERIFY(!fixture.Get(Element::CheckB)->isEnabled());
    // Copies, unlike the reference above, so that they keep the values from before the key press.
    const int attempts = state.Attempts;
    const int successes = state.Successes;

    fixture.Press(Qt::Key_Return);
    QCOMPARE(Hint(fixture), CheatHint);
    QCOMPARE(state.Attempts, attempts);
    QCOMPARE(state.Successes, successes);
    // Asks whether the label would show within the form, which also takes hidden parents in
    // between into account.
    QVERIFY(fixture.Get(Element::KorrekturL)->isVisibleTo(&fixture.Form()));
}

// Keypad Enter arrives with a modifier of its own, KeypadModifier, so a rule of "no modifiers at
// all" would break it. Shift, Ctrl and Alt must each stop the press, while Space keeps working as
// Qt's usual button key.
void PlayTest::enterPressesFocusedButtonOnlyWithoutModifiers_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("pressed");
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers() << true;
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << true;
    QTest::newRow("Shift+Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                  << false;
    QTest::newRow("Ctrl+Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier)
                                 << false;
    QTest::newRow("Alt+Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::AltModifier)
                                << false;
    QTest::newRow("Space still presses") << Qt::Key_Space << Qt::KeyboardModifiers() << true;
}

// The help button serves as the probe, because a press leaves two traces: the help memo opens and
// one sound is played. An ignored key must leave neither.
void PlayTest::enterPressesFocusedButtonOnlyWithoutModifiers() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, pressed);
    FormFixture fixture;
    QVERIFY(fixture.Show());
    fixture.Form().Elements().Focus(Element::HilfeB);
    fixture.Press(key, modifiers);
    QCOMPARE(!fixture.Get(Element::DokuM)->isHidden(), pressed);
    QCOMPARE(fixture.Sound().Played.size(), std::size_t(pressed ? 1 : 0));
}

// In the first row one button does both jobs. In the others the opener is a label and the click
// that closes the memo goes into the memo itself.
void PlayTest::memosOpenAndCloseOnClicks_data() {
    QTest::addColumn<bool>("duringATask");
    QTest::addColumn<Element>("opener");
    QTest::addColumn<Element>("closer");
    QTest::addColumn<Element>("memo");
    QTest::newRow("help button shows and hides the help")
        << false << Element::HilfeB << Element::HilfeB << Element::DokuM;
    QTest::newRow("hint label opens the help during a task, a click in it closes it")
        << true << Element::HintL << Element::DokuM << Element::DokuM;
    QTest::newRow("title opens the dedication, a click in it closes it")
        << false << Element::titelL << Element::WidmungM << Element::WidmungM;
}

void PlayTest::memosOpenAndCloseOnClicks() {
    QFETCH(bool, duringATask);
    QFETCH(Element, opener);
    QFETCH(Element, closer);
    QFETCH(Element, memo);
    FormFixture fixture;
    QVERIFY(fixture.Show());
    if (duringATask) fixture.Click(Element::newB);
    // Drops whatever was played up to here, so that the comparison at the end covers just the
    // opening and the closing click.
    fixture.Sound().Played.clear();

    // The title is clicked below the band that the subtitle covers.
    if (opener == Element::titelL) {
        fixture.ClickAt(opener, {150, 40});
    } else {
        fixture.Click(opener);
    }
    QVERIFY(!fixture.Get(memo)->isHidden());
    fixture.Click(closer);
    QVERIFY(fixture.Get(memo)->isHidden());
    // Opening and closing play the default sound once each; a click handled twice would show up as
    // an extra entry.
    QCOMPARE(fixture.Sound().Played, (std::vector<Sound>{Sound::Default, Sound::Default}));
}

// The title rows lie on either side of the band's lower edge: y 5 is covered, y 12 is free. The
// hint rows do the same with the formula at y 30 and y 10. The last row repeats y 30 with the
// formula hidden, so the point is free again and the click opens the help.
void PlayTest::coveringLabelTakesTheClick_data() {
    QTest::addColumn<Element>("label");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("formulaShown");
    QTest::addColumn<Element>("memo");
    QTest::addColumn<bool>("opens");
    QTest::newRow("title in the subtitle's band")
        << Element::titelL << QPoint(150, 5) << false << Element::WidmungM << false;
    QTest::newRow("title below the band")
        << Element::titelL << QPoint(150, 12) << false << Element::WidmungM << true;
    QTest::newRow("hint under the shown formula")
        << Element::HintL << QPoint(200, 30) << true << Element::DokuM << false;
    QTest::newRow("hint above the shown formula")
        << Element::HintL << QPoint(200, 10) << true << Element::DokuM << true;
    QTest::newRow("hint where the formula is hidden")
        << Element::HintL << QPoint(200, 30) << false << Element::DokuM << true;
}

void PlayTest::coveringLabelTakesTheClick() {
    QFETCH(Element, label);
    QFETCH(QPoint, point);
    QFETCH(bool, formulaShown);
    QFETCH(Element, memo);
    QFETCH(bool, opens);
    FormFixture fixture;
    QVERIFY(fixture.Show());
    // Sets the formula's visibility directly, so the row does not depend on a task that happens to
    // show it.
    fixture.Form().Elements().SetVisible(Element::FormelL, formulaShown);
    fixture.ClickAt(label, point);
    // On a covered point the upper label takes the click, so the memo beneath must stay shut and
    // no sound may be played.
    QCOMPARE(!fixture.Get(memo)->isHidden(), opens);
    QCOMPARE(fixture.Sound().Played.size(), std::size_t(opens ? 1 : 0));
}

// 27 correct answers from the keyboard: the last finds no tile left and
// reaches level 9. The check's focus was on "neue Aufgabe", which the end
// disables; a further Enter must not land on "Ende".
void PlayTest::enterAfterTheGameEndsClosesNothing() {
    FormFixture fixture;
    QVERIFY(fixture.Show());
    const drill::DrillState& state = fixture.Form().Drill().State();
    // Each round takes two presses, one to start the task and one to check it. The loop ends on a
    // check, so 27 rounds leave 27 attempts and no task open.
    for (int round = 0; round < 27; ++round) {
        fixture.Press(Qt::Key_Return);
        fixture.Type(CorrectAnswer(state.Problem));
        fixture.Press(Qt::Key_Return);
    }
    QCOMPARE(state.Successes, 27);
    QCOMPARE(state.Level, 9);
    QVERIFY(!fixture.Get(Element::SchlussP)->isHidden());
    QVERIFY(!fixture.Get(Element::newB)->isEnabled());
    // When a focused widget is disabled, Qt hands the focus on to another one in the tab order;
    // the end button must not be the one that gets it.
    QVERIFY(fixture.FocusWidget() != fixture.Get(Element::EndeB));

    // Sent to the form itself, as no particular widget is expected to hold the focus now. The
    // window must stay open and no 28th task may start.
    QTest::keyClick(&fixture.Form(), Qt::Key_Return);
    QVERIFY(fixture.Form().isVisible());
    QCOMPARE(state.Attempts, 27);
}

// The lookup compares text, so these must be normalised signatures: parameter types without names
// or spaces, as in LoesungEKeyDown(int).
void PlayTest::handlersAreSlotsByName_data() {
    QTest::addColumn<QByteArray>("signature");
    for (const char* slot : {"newBClick()", "CheckBClick()", "LoesungEKeyDown(int)",
                             "HilfeBClick()", "HintLClick()", "DokuMClick()", "TitelLClick()",
                             "WidmungMClick()", "EndeBClick()", "Ende2BClick()", "Timer1Timer()"}) {
        QTest::newRow(slot) << QByteArray(slot);
    }
}

void PlayTest::handlersAreSlotsByName() {
    QFETCH(QByteArray, signature);
    // indexOfSlot gives -1 for an unknown name, so renaming a handler or turning it into an
    // ordinary method fails its row.
    QVERIFY(window::TTalmF::staticMetaObject.indexOfSlot(signature.constData()) >= 0);
}

void PlayTest::endButtonsCloseAtOnce_data() {
    QTest::addColumn<Element>("button");
    QTest::newRow("Ende by a click") << Element::EndeB;
    QTest::newRow("Programmende by the keyboard, beneath tile 35") << Element::Ende2B;
}

void PlayTest::endButtonsCloseAtOnce() {
    QFETCH(Element, button);
    FormFixture fixture;
    QVERIFY(fixture.Show());
    if (button == Element::Ende2B) {
        // A hidden widget cannot take the keyboard focus, so the button has to be shown before
        // Focus. The key then reaches it even where a tile lies on top and would catch a click.
        fixture.Form().Elements().SetVisible(Element::Ende2B, true);
        fixture.Form().Elements().Focus(Element::Ende2B);
        fixture.Press(Qt::Key_Return);
    } else {
        fixture.Click(button);
    }
    // Read straight after the press or click, with no waiting, so a close put off to a later timer
    // would fail here.
    QVERIFY(!fixture.Form().isVisible());
}

QTEST_MAIN(PlayTest)
#include "play_test.moc"
