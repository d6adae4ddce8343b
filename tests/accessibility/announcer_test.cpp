// What a screen reader is told, worked out from the display operations alone:
// the names of elements, and what one drill operation announces.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "drill/problem.h"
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
using window::Announcer;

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

// One display operation, as the drill and the window make them.
struct Call {
    enum class Op { Text, Show, Hide, Lock, Unlock } op;
    Element element = Element::LoesungE;
    std::string text{};
};

Call Text(Element element, std::string text) { return {Call::Op::Text, element, std::move(text)}; }
Call Show(Element element) { return {Call::Op::Show, element}; }
Call Hide(Element element) { return {Call::Op::Hide, element}; }
const Call Lock{Call::Op::Lock};
const Call Unlock{Call::Op::Unlock};

using Operation = std::vector<Call>;

const std::string FirstLevel = Subtitle(1);

// The calls of a task's start and of checks, in the drill's order.
const Operation NewTask = {Hide(Element::KorrekturL),
                           Hide(Element::TypL),
                           Hide(Element::FormelL),
                           Unlock,
                           Text(Element::LoesungE, ""),
                           Show(Element::EingabeL),
                           Text(Element::HintL, "Eingabe mit Dezimalkomma"),
                           Text(Element::AufgabeL, "Wie viel sind 10 % von  930 kg ?")};

Operation WrongCheck(const std::string& hint) {
    return {Lock,
            Hide(Element::EingabeL),
            Text(Element::KorrekturL, "93 kg"),
            Show(Element::KorrekturL),
            Text(Element::TypL, "Prozentwert?"),
            Show(Element::TypL),
            Show(Element::FormelL),
            Text(Element::HintL, hint),
            Text(Element::FormelL, " W = G * p/100 ;  G = 930  kg;  p = 10 %"),
            Text(Element::Titel2L, FirstLevel)};
}

Operation RightCheck(const std::string& level) {
    return {Lock, Hide(Element::EingabeL), Text(Element::HintL, RightHint),
            Text(Element::PlusL, "1"), Text(Element::Titel2L, level)};
}

const std::string WrongDetails =
    "Richtig: 93 kg. Prozentwert? W = G * p/100 ; G = 930 kg; p = 10 %.";
const std::string Congratulation =
    "Herzlichen Glückwunsch! Ich kann nicht mehr! Das Spiel ist zu Ende!";

struct AnnounceRow {
    const char* name;
    std::vector<Operation> operations;
    std::optional<std::string> last;  // what the last operation announces
};

class AnnouncerTest : public testing::TestWithParam<AnnounceRow> {};

TEST_P(AnnouncerTest, SaysWhatTheLastOperationShowedAnew) {
    Announcer announcer;
    std::optional<std::string> said;
    for (const Operation& operation : GetParam().operations) {
        for (const Call& call : operation) {
            switch (call.op) {
                case Call::Op::Text: announcer.TextSet(call.element, call.text); break;
                case Call::Op::Show: announcer.VisibilitySet(call.element, true); break;
                case Call::Op::Hide: announcer.VisibilitySet(call.element, false); break;
                case Call::Op::Lock: announcer.ReadOnlySet(Element::LoesungE, true); break;
                case Call::Op::Unlock: announcer.ReadOnlySet(Element::LoesungE, false); break;
            }
        }
        said = announcer.Take();
    }
    EXPECT_EQ(said, GetParam().last);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, AnnouncerTest,
    testing::Values(
        AnnounceRow{"TaskStartIsNoAnnouncement", {NewTask}, std::nullopt},
        AnnounceRow{"HelpShownIsNoAnnouncement", {{Show(Element::DokuM)}}, std::nullopt},
        AnnounceRow{"WrongAnswerGetsCorrectionAskedQuantityAndFormulaInOrder",
                    {NewTask, WrongCheck(WrongHint)},
                    WrongDetails},
        AnnounceRow{"RightAnswerAtTheSameLevelNeedsNoMoreThanThePraise",
                    {NewTask, RightCheck(FirstLevel)},
                    ""},
        AnnounceRow{"NewLevelIsSaid", {NewTask, RightCheck(Subtitle(2))}, Subtitle(2) + "."},
        AnnounceRow{"SameLevelIsNotSaidAgain",
                    {NewTask, RightCheck(Subtitle(2)), NewTask, RightCheck(Subtitle(2))},
                    ""},
        AnnounceRow{"SecondCheckOfATaskRepeatsTheCorrection",
                    {NewTask, WrongCheck(WrongHint), WrongCheck(CheatHint)},
                    WrongDetails},
        AnnounceRow{"CorrectionHiddenByTheNextTaskIsNotSaid",
                    {NewTask,
                     WrongCheck(WrongHint),
                     NewTask,
                     {Lock, Text(Element::HintL, MissingHint), Text(Element::Titel2L, FirstLevel)}},
                    ""},
        AnnounceRow{"GameEndSaysTheCongratulation",
                    {NewTask,
                     {Lock, Text(Element::HintL, RightHint), Show(Element::SchlussP),
                      Text(Element::Titel2L, FirstLevel)}},
                    Congratulation},
        AnnounceRow{"TopLevelAndTheEndInTheOrderTheyShow",
                    {NewTask,
                     {Lock, Text(Element::HintL, RightHint),
                      Text(Element::Titel2L, Subtitle(TopLevel)), Show(Element::SchlussP)}},
                    Subtitle(TopLevel) + " " + Congratulation}),
    RowName());

TEST(JoinSentencesTest, ClosesEachSentenceOnceAndLeavesOutEmptyOnes) {
    EXPECT_EQ(window::JoinSentences({"Richtig: 3 kg", "", "Grundwert?", " W = 1 ; p = 2 % "}),
              "Richtig: 3 kg. Grundwert? W = 1 ; p = 2 %.");
}

}  // namespace
}  // namespace drill
