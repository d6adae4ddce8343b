// F1, Ctrl+N and Ctrl+Q press the buttons they stand for, from wherever the
// focus is, and only while a click could reach the button.
#include <QAbstractButton>
#include <QSignalSpy>
#include <QtTest>

#include "tests/window/form_fixture.h"

using drill::Element;
using window::test::FormFixture;

// Drives keyboard shortcuts through a table: a row gives a key with modifiers, the button it
// stands for, the state that button is put in, the focused element and whether a click is
// expected. For each row the test shows a fresh form, applies the state, sets the focus, starts
// counting clicks and only then presses the key. The metatype declarations let the two enums
// travel through the table's columns.
Q_DECLARE_METATYPE(drill::Element)

namespace {

// The first three concern the button itself; PanelShrunkAway leaves its flags alone and takes the
// height of ArbeitsP down to 0 instead.
enum class ButtonState { Enabled, Disabled, Hidden, PanelShrunkAway };

}  // namespace

Q_DECLARE_METATYPE(ButtonState)

class StandardKeysTest : public QObject {
    Q_OBJECT
private slots:
    void keyPressesItsButton_data();
    void keyPressesItsButton();
};

void StandardKeysTest::keyPressesItsButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Element>("button");
    QTest::addColumn<ButtonState>("state");
    QTest::addColumn<Element>("focus");
    QTest::addColumn<bool>("pressed");

    // Wrapped in the flags type because a row's value must have exactly its column's type, and a
    // bare Qt::NoModifier is a Qt::KeyboardModifier. The int casts on the keys serve the same end.
    const auto none = Qt::KeyboardModifiers(Qt::NoModifier);
    const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
    using S = ButtonState;
    QTest::newRow("F1: Hilfetext")
        << int(Qt::Key_F1) << none << Element::HilfeB << S::Enabled << Element::newB << true;
    QTest::newRow("F1 while typing the answer")
        << int(Qt::Key_F1) << none << Element::HilfeB << S::Enabled << Element::LoesungE << true;
    QTest::newRow("F1, Hilfetext disabled")
        << int(Qt::Key_F1) << none << Element::HilfeB << S::Disabled << Element::newB << false;
    QTest::newRow("F1, Hilfetext hidden")
        << int(Qt::Key_F1) << none << Element::HilfeB << S::Hidden << Element::newB << false;
    QTest::newRow("Ctrl+N: neue Aufgabe")
        << int(Qt::Key_N) << ctrl << Element::newB << S::Enabled << Element::newB << true;
    QTest::newRow("Ctrl+N from the answer box")
        << int(Qt::Key_N) << ctrl << Element::newB << S::Enabled << Element::LoesungE << true;
    QTest::newRow("Ctrl+N, neue Aufgabe disabled as during a task")
        << int(Qt::Key_N) << ctrl << Element::newB << S::Disabled << Element::LoesungE << false;
    QTest::newRow("Ctrl+N, neue Aufgabe hidden")
        << int(Qt::Key_N) << ctrl << Element::newB << S::Hidden << Element::newB << false;
    QTest::newRow("Ctrl+Q: Ende") << int(Qt::Key_Q) << ctrl << Element::EndeB << S::Enabled
                                  << Element::newB << true;
    QTest::newRow("Ctrl+Q from the answer box")
        << int(Qt::Key_Q) << ctrl << Element::EndeB << S::Enabled << Element::LoesungE << true;
    QTest::newRow("Ctrl+Q, Ende disabled")
        << int(Qt::Key_Q) << ctrl << Element::EndeB << S::Disabled << Element::newB << false;
    // EndeB itself stays enabled here, so a check of the enabled flag alone would let this key
    // press through.
    QTest::newRow("Ctrl+Q once the work panel has shrunk away at the end")
        << int(Qt::Key_Q) << ctrl << Element::EndeB << S::PanelShrunkAway << Element::newB << false;
    // EndeB is enabled, so the missing Ctrl alone has to keep it from being clicked.
    QTest::newRow("a plain Q types into the answer box")
        << int(Qt::Key_Q) << none << Element::EndeB << S::Enabled << Element::LoesungE << false;
}

void StandardKeysTest::keyPressesItsButton() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Element, button);
    QFETCH(ButtonState, state);
    QFETCH(Element, focus);
    QFETCH(bool, pressed);
    FormFixture fixture;
    QVERIFY(fixture.Show());
    switch (state) {
        case ButtonState::Enabled: break;
        case ButtonState::Disabled: fixture.Form().Elements().SetEnabled(button, false); break;
        case ButtonState::Hidden: fixture.Form().Elements().SetVisible(button, false); break;
        case ButtonState::PanelShrunkAway:
            // Where the end of a game leaves it.
            fixture.Get(Element::ArbeitsP)->setGeometry(400, 333, 166, 0);
            break;
    }
    // Set after the state, since Qt takes the focus away from a widget that is hidden or disabled.
    fixture.Form().Elements().Focus(focus);
    QSignalSpy clicks(fixture.Get<QAbstractButton>(button), &QAbstractButton::clicked);

    fixture.Press(Qt::Key(key), modifiers);
    // Exactly one click: a key handled twice would give 2 and fail.
    QCOMPARE(clicks.size(), pressed ? 1 : 0);
}

QTEST_MAIN(StandardKeysTest)
#include "standard_keys_test.moc"
