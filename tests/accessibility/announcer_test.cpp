// What a screen reader is told: the names of elements, and what a check of a
// real game is announced with.
#include <string>

#include <gtest/gtest.h>

#include "drill/game.h"
#include "tests/drill/game_fixture.h"
#include "tests/drill/row_name.h"
#include "tests/support/shown_texts.h"
#include "window/announcer.h"

// In the drill's namespace, so that the rows print by their name (row_name.h).
namespace drill {
namespace {

using test::CheatHint;
using test::MissingHint;
using test::RightHint;
using test::Subtitle;
using test::WrongHint;

// One case: the text an element shows and what must be spoken for it. The name becomes part of the
// test's name, so it has to be unique and without blanks.
struct NameRow {
    const char* name;
    Element element;
    std::string shown;
    std::string spoken;
};

class SpokenNameTest : public testing::TestWithParam<NameRow> {};

TEST_P(SpokenNameTest, ReadsAsAPupilShouldHearIt) {
    EXPECT_EQ(window::SpokenName(GetParam().element, GetParam().shown), GetParam().spoken);
}

// The rows cover captions put before a value, no caption for an empty value, fixed names that
// replace the content, and line breaks or runs of blanks read as one blank.
INSTANTIATE_TEST_SUITE_P(
    Names, SpokenNameTest,
    testing::Values(
        NameRow{"SuccessesWithTheirCaption", Element::PlusL, "3", "Erfolge: 3"},
        NameRow{"AttemptsWithTheirCaption", Element::AnzahlL, "5", "Versuche: 5"},
        NameRow{"CorrectionWithItsCaption", Element::KorrekturL, "37 1/2 %", "Richtig: 37 1/2 %"},
        NameRow{"NoCaptionForAnEmptyCorrection", Element::KorrekturL, "", ""},
        NameRow{"AnswerBoxByItsPurposeNotItsText", Element::LoesungE, "37,5 %", "Antwort"},
        NameRow{"HelpMemoByItsPurpose", Element::DokuM, "Lange Hilfe\nin Zeilen", "Hilfetext"},
        NameRow{"ButtonByItsCaption", Element::newB, "neue Aufgabe", "neue Aufgabe"},
        NameRow{"LineBreakOfTheUnitErrorIsABlank", Element::HintL,
                "Die Einheit fehlt oder ist falsch!\r(Umwandlungen)",
                "Die Einheit fehlt oder ist falsch! (Umwandlungen)"},
        NameRow{"RunsOfBlanksInAQuestionAreOne", Element::AufgabeL,
                "Wie viel sind 10 % von  930 kg ? ", "Wie viel sind 10 % von 930 kg ?"}),
    RowName());

// The carriage return and the blank after it become one blank, and the blank at the end goes. An
// empty question leaves the bare name, without a colon.
TEST(CompletedNameTest, AnswerBoxIsNamedByTheQuestionOnOneLine) {
    EXPECT_EQ(window::NamedWith(Element::LoesungE), Element::AufgabeL);
    EXPECT_EQ(window::CompletedName(Element::LoesungE, "Wie viel sind 10 % von\r 930 kg ? "),
              "Antwort: Wie viel sind 10 % von 930 kg ?");
    EXPECT_EQ(window::CompletedName(Element::LoesungE, ""), "Antwort");
}

// A real game, checked as the pupil checks; what each check is announced
// with. Every task asks for the rate in "1 % of 300 kg are 3 kg".
using AnnouncementTest = test::GameFixture;

// The rate is 3 / 300 * 100 = 1, so the tests can type "2 %" as a wrong answer.
const std::string WrongDetails =
    "Richtig: 1 %. Prozentsatz? p = W / G * 100 ; G = 300 kg; W = 3 kg.";
const std::string Congratulation =
    "Herzlichen Glückwunsch! Ich kann nicht mehr! Das Spiel ist zu Ende!";

std::string Said(const CheckOutcome& outcome) { return window::CheckAnnouncement(outcome); }

TEST_F(AnnouncementTest, WrongAnswerGetsVerdictCorrectionAskedQuantityAndFormulaInOrder) {
    StartTask();
    EXPECT_EQ(Said(Check("2 %")), WrongHint + " " + WrongDetails);
}

// The first check's result is dropped; only the second one's announcement counts here.
TEST_F(AnnouncementTest, SecondCheckOfATaskIsCheatingAndRepeatsTheCorrection) {
    StartTask();
    Check("2 %");
    EXPECT_EQ(Said(Recheck()), CheatHint + " " + WrongDetails);
}

TEST_F(AnnouncementTest, RightAnswerAtTheSameLevelIsThePraiseAlone) {
    StartTask();
    EXPECT_EQ(Said(AnswerRight()), RightHint);
}

TEST_F(AnnouncementTest, InputErrorIsItsMessageAlone) {
    StartTask();
    EXPECT_EQ(Said(Check("")), MissingHint);
}

// Five right tasks stop just short of level 2, so the sixth announces it and the seventh says only
// the praise. Subtitle(2) is given a closing period here, while the subtitles in the next two
// tests are expected as they stand.
TEST_F(AnnouncementTest, NewLevelIsSaidOnceAndNotAgainAtTheSameLevel) {
    PlayRightTasks(5);
    StartTask();
    EXPECT_EQ(Said(AnswerRight()), RightHint + " " + Subtitle(2) + ".");
    StartTask();
    EXPECT_EQ(Said(AnswerRight()), RightHint);
}

// Six right tasks reach level 2, and one wrong answer then drops the game to level 1.
TEST_F(AnnouncementTest, LevelLostAfterAFailureIsSaidAfterTheFormula) {
    PlayRightTasks(6);
    StartTask();
    EXPECT_EQ(Said(Check("2 %")), WrongHint + " " + WrongDetails + " " + Subtitle(1));
}

// The 27th right answer brings the top level and the end together. Checking the same task again
// must repeat neither.
TEST_F(AnnouncementTest, TopLevelAndTheEndInTheOrderTheyShowAndTheEndOnlyOnce) {
    PlayRightTasks(26);
    StartTask();
    EXPECT_EQ(Said(AnswerRight()), RightHint + " " + Subtitle(TopLevel) + " " + Congratulation);
    EXPECT_EQ(Said(Recheck()), CheatHint + " " + WrongDetails);
}

// "Richtig: 3 kg" gains a period, "Grundwert?" keeps its own mark, and the empty part leaves no
// extra blank. The last part loses its outer blanks before it is closed.
TEST(JoinSentencesTest, ClosesEachSentenceOnceAndLeavesOutEmptyOnes) {
    EXPECT_EQ(window::JoinSentences({"Richtig: 3 kg", "", "Grundwert?", " W = 1 ; p = 2 % "}),
              "Richtig: 3 kg. Grundwert? W = 1 ; p = 2 %.");
}

}  // namespace
}  // namespace drill
