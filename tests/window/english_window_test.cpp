// The game for a pupil whose desktop speaks English: the window's own texts
// and those the drill makes of a task, in English, the screen reader's names
// too, and numbers written with a decimal point.
#include <QLocale>
#include <QtTest>

#include "drill/judge.h"
#include "language/translated.h"
#include "language/users_language.h"
#include "tests/support/typed_answer.h"
#include "tests/window/form_fixture.h"

using drill::Element;
using window::test::FormFixture;

namespace {

// Reads the text through the form's elements, not from the widget on the screen, so it also works
// for elements that are still hidden, such as the quit button at the start.
QString Shown(FormFixture& fixture, Element element) {
    return QString::fromStdString(fixture.Form().Elements().Text(element));
}

// Words that would give German away in a sentence.
const QRegularExpression German(QStringLiteral(R"(\b(Wie|von|sind|der|die|das|ist|und)\b)"));

}  // namespace

class EnglishWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theWindowIsEnglishFromTheStart_data();
    void theWindowIsEnglishFromTheStart();
    void aRoundIsPlayedInEnglish();
};

// QtTest runs this before the other tests, so the language is set before any window is built. The
// test has to be started with an English locale: under a German one the first comparison fails,
// and 37.5 would be written "37,5".
void EnglishWindowTest::initTestCase() {
    language::SpeakTheUsersLanguage(*QCoreApplication::instance());
    QCOMPARE(QLocale().language(), QLocale::English);
    QCOMPARE(QLocale().toString(37.5), QStringLiteral("37.5"));
}

// Only the beginning of each text is given, because the help text and the dedication go on for
// longer than is worth repeating here.
void EnglishWindowTest::theWindowIsEnglishFromTheStart_data() {
    QTest::addColumn<Element>("element");
    QTest::addColumn<QString>("begins");
    QTest::newRow("banner") << Element::AufgabeL
                            << QStringLiteral(
                                   "Welcome to TalmiRon! Click \"new task\" and off you go.");
    QTest::newRow("new task") << Element::newB << QStringLiteral("new task");
    QTest::newRow("check") << Element::CheckB << QStringLiteral("Check");
    QTest::newRow("end") << Element::EndeB << QStringLiteral("End");
    QTest::newRow("help") << Element::HilfeB << QStringLiteral("Help");
    QTest::newRow("quit after the game") << Element::Ende2B << QStringLiteral("Quit");
    QTest::newRow("successes' caption") << Element::ErfolgeL << QStringLiteral("Points");
    QTest::newRow("attempts' caption") << Element::VersucheL << QStringLiteral("Tries");
    QTest::newRow("first level") << Element::Titel2L
                                 << QStringLiteral("or: The Battle with Percentages!");
    QTest::newRow("a missing picture's hint")
        << Element::HintL << QStringLiteral("vesk.bmp not found!");
    QTest::newRow("answer prompt")
        << Element::EingabeL << QStringLiteral("Please type your result into the white box:");
    QTest::newRow("the end") << Element::SchlussxL
                             << QStringLiteral("Congratulations! I give up! The game is over!");
    QTest::newRow("help text") << Element::DokuM
                               << QStringLiteral(
                                      "Help text for \"TALMIRON\"\n\nTALMIRON is a small game");
    QTest::newRow("dedication") << Element::WidmungM
                                << QStringLiteral("I dedicate this program to class 7b,");
}

void EnglishWindowTest::theWindowIsEnglishFromTheStart() {
    QFETCH(Element, element);
    QFETCH(QString, begins);
    FormFixture fixture;
    QVERIFY(fixture.Show());
    QVERIFY2(Shown(fixture, element).startsWith(begins), qPrintable(Shown(fixture, element)));
}

// A task, a wrong answer with its correction and formula, and an empty one.
void EnglishWindowTest::aRoundIsPlayedInEnglish() {
    // Each seed gets a window of its own, so a round starts from a fresh drill and a failure can
    // be repeated from its seed.
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        FormFixture fixture({}, seed);
        QVERIFY(fixture.Show());
        fixture.Click(Element::newB);
        // Taken by value, so the keys pressed later, which move the drill on, cannot change the
        // problem that the expected texts are worked out from.
        const drill::Problem problem = fixture.Form().Drill().State().Problem;
        const QString question = Shown(fixture, Element::AufgabeL);
        // This alone would also pass if both sides were German, since both come from the same
        // translation. The check after it therefore looks for " of " and for the absence of
        // telltale German words.
        QCOMPARE(question,
                 QString::fromStdString(drill::Question(problem, language::Translated())));
        QVERIFY2(question.contains(QStringLiteral(" of ")) && !German.match(question).hasMatch(),
                 qPrintable(question));
        QVERIFY2(Shown(fixture, Element::HintL).startsWith(QStringLiteral("Type a decimal point")),
                 qPrintable(Shown(fixture, Element::HintL)));
        // The question's line breaks and runs of spaces become single spaces in the name, which is
        // what simplified() does to the expected text.
        QCOMPARE(fixture.Get(Element::LoesungE)->accessibleName(),
                 QStringLiteral("Answer: ") + question.simplified());

        const drill::Solution solution = drill::Solve(problem);
        // The text must be well formed and yet wrong: an answer that could not be read would bring
        // an input error's hint in place of the "wrong number" one.
        fixture.Type(QString::fromStdString(drill::test::QuantityText(problem, problem.Kind, 1)));
        fixture.Press(Qt::Key_Return);
        QCOMPARE(Shown(fixture, Element::HintL),
                 QStringLiteral("Sorry, that is the wrong number!"));
        QCOMPARE(Shown(fixture, Element::KorrekturL), QString::fromStdString(solution.Correction));
        // Indexed by the value of the problem's kind, so the order must follow the enum: value 0
        // picks "Percentage?", 1 "Part?" and 2 "Whole?". Reordering the enum means reordering this
        // list.
        const QStringList asked{QStringLiteral("Percentage?"), QStringLiteral("Part?"),
                                QStringLiteral("Whole?")};
        QCOMPARE(Shown(fixture, Element::TypL), asked[static_cast<int>(problem.Kind)]);
        const QString formula = Shown(fixture, Element::FormelL);
        QVERIFY2(
            formula.contains(QStringLiteral("part")) && formula.contains(QStringLiteral("whole")),
            qPrintable(formula));

        // Press sends each key to whatever has the focus at that moment. The first Return starts
        // the next task, which must put the focus back into the answer box; only then does the
        // second one hand in an empty answer.
        fixture.Press(Qt::Key_Return);  // the focus is on "new task" now
        fixture.Press(Qt::Key_Return);  // nothing typed
        QCOMPARE(Shown(fixture, Element::HintL), QStringLiteral("The answer is missing!"));
    }
}

// Creates the application object before any test runs; initTestCase dereferences it.
QTEST_MAIN(EnglishWindowTest)
#include "english_window_test.moc"
