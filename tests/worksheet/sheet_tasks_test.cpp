// The worksheet's list of tasks: drawn as the game draws them, and answered as
// the game's correction answers them.
#include "drill/worksheet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "drill/game.h"
#include "tests/drill/recording_display.h"
#include "tests/drill/row_name.h"
#include "tests/drill/stray_draw.h"
#include "tests/support/invariants.h"
#include "tests/support/random_sources.h"
#include "tests/support/typed_answer.h"
#include "tests/worksheet/sheet_checks.h"

namespace drill {
namespace {

using test::Draw;
using test::ScriptedRandom;
using test::SeededRandom;

// Draws from a seed and keeps every draw, so that a game can be scripted to
// draw the same.
class RecordedRandom final : public RandomSource {
public:
    // The sequence is fixed by the seed, so a failing run can be repeated exactly.
    explicit RecordedRandom(uint32_t seed) : seeded_(seed) {}
    // The bound is kept beside the value, in the order of Draw's two fields: Random(3) returning 2
    // is stored as {3, 2}.
    int32_t Random(int32_t n) override {
        const int32_t value = seeded_.Random(n);
        draws_.push_back({n, value});
        return value;
    }
    // This refers to the live list, which grows with each further call of Random, so it is read
    // once drawing is over.
    const std::vector<Draw>& Draws() const { return draws_; }

private:
    SeededRandom seeded_;
    std::vector<Draw> draws_;
};

// Leaving out the kinds allows all of them, while an explicit {} gives an empty list, which the
// NoKind row below relies on.
SheetRequest Request(int level, int count,
                     std::vector<ProblemKind> kinds = {AllKinds.begin(), AllKinds.end()}) {
    return {level, count, std::move(kinds)};
}

// --- The game's tasks and the game's corrections -------------------------------

// A game fed the sheet's draws asks the sheet's questions, one after the other,
// and after a wrong answer shows the sheet's solution. Wrong answers keep the
// game at level 1.
TEST(SheetAsTheGame, AsksTheSameQuestionsAndShowsTheSameCorrections) {
    RecordedRandom recorded(20261216);
    // The sheet is drawn to its end before the game exists, because the script below takes over
    // the whole record at once.
    const std::vector<SheetTask> sheet = DrawSheet(Request(LowestLevel, MaxSheetTasks), recorded);
    ASSERT_EQ(sheet.size(), static_cast<size_t>(MaxSheetTasks));

    // The decoration draws stand first and the sheet's follow. What the game draws before its
    // first task must therefore use up exactly the decoration draws; one more or one fewer would
    // shift every task after it.
    ScriptedRandom script(test::FailOnStrayDraw, test::DecorationDraws());
    script.Append(recorded.Draws());
    test::RecordingDisplay display;
    Game game(display, script);
    game.Activate();
    for (const SheetTask& task : sheet) {
        EXPECT_EQ(game.NewTask().Question, task.Task.QuestionText);
        // The answer has to be typed after NewTask, which sets the question, and before
        // CheckAnswer, which judges it. It must be wrong, since the outcome's correction is what
        // gets compared.
        display.Type(test::WrongAnswer(task.Task));
        const CheckOutcome outcome = game.CheckAnswer();
        // From here on a failure names the question; the comparison of the questions above prints
        // it by itself.
        SCOPED_TRACE(task.Task.QuestionText);
        EXPECT_EQ(outcome.Correction, task.Answer.Correction);
        EXPECT_EQ(outcome.AskedQuantity, task.Answer.AskedQuantity);
        EXPECT_EQ(outcome.Formula, task.Answer.Formula);
    }
    // A draw left over would mean that the sheet drew more than the game needs for the same tasks.
    EXPECT_EQ(script.Remaining(), 0u);
}

// --- The kind drawn among the allowed ones ---------------------------------------

struct KindDrawCase {
    const char* name;
    // Handed to the request as listed, so a row may give the kinds in another order or twice.
    std::vector<ProblemKind> allowed;
    // The bound is the number of different kinds allowed and the value picks one of them, counted
    // from 0: {2, 1} over Prozentwert and Grundwert picks Grundwert.
    Draw kindDraw;
    ProblemKind drawn;
};

class KindDrawTest : public testing::TestWithParam<KindDrawCase> {};

// The kind takes one draw over the allowed kinds, in the game's order however
// they were listed; the task's own draws follow as in the game.
TEST_P(KindDrawTest, DrawsTheKindAmongTheAllowedThenTheGamesTask) {
    const KindDrawCase& row = GetParam();
    std::vector<Draw> script = test::SimpleTaskDraws(3, row.drawn);
    // Only the draw for the kind is exchanged. With Grundwert alone allowed it becomes {1, 0},
    // while the draws behind it still belong to a Grundwert task.
    script.front() = row.kindDraw;
    ScriptedRandom random(test::FailOnStrayDraw, script);
    const std::vector<SheetTask> sheet = DrawSheet(Request(3, 1, row.allowed), random);
    ASSERT_EQ(sheet.size(), 1u);
    EXPECT_EQ(sheet.front().Task.Kind, row.drawn);
    // The scripted task rests on 1 % of 300 kg being 3 kg, since 300 * 1 / 100 = 3; the kind
    // decides which of the three is asked for.
    EXPECT_EQ(sheet.front().Answer.Correction, row.drawn == ProblemKind::Prozentsatz   ? "1 %"
                                               : row.drawn == ProblemKind::Prozentwert ? "3 kg"
                                                                                       : "300 kg");
    // The kind costs one draw even where a single kind leaves no choice; skipping it would leave
    // the script out of step.
    EXPECT_EQ(random.Remaining(), 0u);
}

using K = ProblemKind;
// In ListedBackwards the value 0 must give Prozentsatz, although Grundwert is listed first. In
// ListedTwice the bound must be 1, not 2, as the repeated kind adds no choice.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KindDrawTest,
    testing::Values(
        KindDrawCase{"AllThree_RateAsInTheGame",
                     {K::Prozentsatz, K::Prozentwert, K::Grundwert},
                     {3, 0},
                     K::Prozentsatz},
        KindDrawCase{"AllThree_BaseAsInTheGame",
                     {K::Grundwert, K::Prozentsatz, K::Prozentwert},
                     {3, 2},
                     K::Grundwert},
        KindDrawCase{"OnlyRate", {K::Prozentsatz}, {1, 0}, K::Prozentsatz},
        KindDrawCase{"OnlyBase", {K::Grundwert}, {1, 0}, K::Grundwert},
        KindDrawCase{"ValueAndBase_First", {K::Prozentwert, K::Grundwert}, {2, 0}, K::Prozentwert},
        KindDrawCase{"ValueAndBase_Second", {K::Prozentwert, K::Grundwert}, {2, 1}, K::Grundwert},
        KindDrawCase{"ListedBackwards_StillInDrawOrder",
                     {K::Grundwert, K::Prozentsatz},
                     {2, 0},
                     K::Prozentsatz},
        KindDrawCase{
            "ListedTwice_CountsOnce", {K::Prozentwert, K::Prozentwert}, {1, 0}, K::Prozentwert}),
    RowName{});

// --- Every task of every level ----------------------------------------------------

struct LevelCase {
    const char* name;
    int level;
};

class SheetLevelTest : public testing::TestWithParam<LevelCase> {};

TEST_P(SheetLevelTest, RatesAreTheLevelsAndSolutionsAreJudgedRight) {
    const int level = GetParam().level;
    const std::set<int32_t> rates = test::RatesDrawnAt(level);
    // Forty fixed seeds, each with a full sheet, cover many tasks per level and still fail the
    // same way on every run.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeededRandom random(seed);
        for (const SheetTask& task : DrawSheet(Request(level, MaxSheetTasks), random)) {
            SCOPED_TRACE(task.Task.QuestionText);
            EXPECT_TRUE(rates.contains(task.Task.P6)) << task.Task.P6;
            // WhyNotRight gives the reason as text, and an empty text means that the answer is
            // right.
            EXPECT_EQ(test::WhyNotRight(task.Task, task.Answer.Correction), "");
            // A rate is always answered in percent. For the other kinds the unit is the task's
            // UnitText without its first character; substr(1) would throw on an empty UnitText.
            EXPECT_EQ(task.Answer.Unit, task.Task.Kind == ProblemKind::Prozentsatz
                                            ? "%"
                                            : task.Task.UnitText.substr(1));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, SheetLevelTest,
                         testing::Values(LevelCase{"Level1", 1}, LevelCase{"Level2", 2},
                                         LevelCase{"Level3", 3}, LevelCase{"Level4", 4},
                                         LevelCase{"Level5", 5}, LevelCase{"Level6", 6},
                                         LevelCase{"Level7", 7},
                                         LevelCase{"Level8_TopOfTheTable", 8}),
                         RowName{});

TEST(SheetSeed, SameSeedSameSheetOtherSeedOtherSheet) {
    // Each call starts a new generator, so two calls with one seed begin at the same point of the
    // sequence.
    const auto questions = [](uint32_t seed) {
        SeededRandom random(seed);
        std::vector<std::string> texts;
        for (const SheetTask& task : DrawSheet(Request(5, 20), random)) {
            // The correction is joined to the question, so that a difference in the solutions
            // alone would also show.
            texts.push_back(task.Task.QuestionText + " | " + task.Answer.Correction);
        }
        return texts;
    };
    EXPECT_EQ(questions(7), questions(7));
    EXPECT_NE(questions(7), questions(8));
}

// --- Requests the game cannot fill ---------------------------------------------------

struct RequestCase {
    const char* name;
    SheetRequest request;
    std::string faultMentions;  // empty: no fault
};

class RequestFaultTest : public testing::TestWithParam<RequestCase> {};

TEST_P(RequestFaultTest, NamesWhatIsWrong) {
    const std::string fault = RequestFault(GetParam().request);
    // The empty case needs its own branch: find with an empty text succeeds in any string, so a
    // wrongly reported fault would pass.
    if (GetParam().faultMentions.empty()) {
        EXPECT_EQ(fault, "");
    } else {
        // Only a fragment is looked for, so the rest of the wording may change without breaking
        // the row.
        EXPECT_NE(fault.find(GetParam().faultMentions), std::string::npos) << fault;
    }
}

// The rows sit on both sides of each limit: levels 1 and 8 pass while 0 and 9 fail, and counts 1
// and 60 pass while 0 and 61 fail. Level 9 has a message of its own, unlike level 10.
INSTANTIATE_TEST_SUITE_P(
    Requests, RequestFaultTest,
    testing::Values(RequestCase{"LowestLevel", Request(1, 1), ""},
                    RequestCase{"TopTaskLevel_MostTasks", Request(8, 60), ""},
                    RequestCase{"LevelZero", Request(0, 10), "keine Stufe 0"},
                    RequestCase{"NegativeLevel", Request(-3, 10), "keine Stufe -3"},
                    RequestCase{"LevelNine_TheGameHasEnded", Request(9, 10), "endet"},
                    RequestCase{"LevelTen", Request(10, 10), "keine Stufe 10"},
                    RequestCase{"NoTasks", Request(2, 0), "nicht 0"},
                    RequestCase{"NegativeCount", Request(2, -1), "nicht -1"},
                    RequestCase{"OneTooMany", Request(2, 61), "nicht 61"},
                    RequestCase{"NoKind", Request(2, 10, {}), "Aufgabenart"},
                    RequestCase{"OneKindIsEnough", Request(2, 10, {ProblemKind::Grundwert}), ""}),
    RowName{});

// --- Names of the kinds --------------------------------------------------------------

struct KindNameCase {
    const char* name;
    std::string typed;
    // Holds nullopt where the text names no kind.
    std::optional<ProblemKind> kind;
};

class KindNamedTest : public testing::TestWithParam<KindNameCase> {};

TEST_P(KindNamedTest, TakesTheLetterOrTheGermanNameInAnyCase) {
    EXPECT_EQ(KindNamed(GetParam().typed), GetParam().kind);
}

// A name counts only as a whole: blanks around it are ignored, but "Prozent" could begin two of
// the names and "Grundwerte" is one letter too long, so both give nullopt. The byte 0xff never
// occurs in UTF-8 and must also end in nullopt.
INSTANTIATE_TEST_SUITE_P(Names, KindNamedTest,
                         testing::Values(KindNameCase{"RateLetter", "p", K::Prozentsatz},
                                         KindNameCase{"RateLetterCapital", "P", K::Prozentsatz},
                                         KindNameCase{"ValueLetter", "W", K::Prozentwert},
                                         KindNameCase{"ValueLetterSmall", "w", K::Prozentwert},
                                         KindNameCase{"BaseLetter", "G", K::Grundwert},
                                         KindNameCase{"RateWord", "Prozentsatz", K::Prozentsatz},
                                         KindNameCase{"ValueWordCapitals", "PROZENTWERT",
                                                      K::Prozentwert},
                                         KindNameCase{"BaseWordSmall", "grundwert", K::Grundwert},
                                         KindNameCase{"BlanksAround", " G ", K::Grundwert},
                                         KindNameCase{"Empty", "", std::nullopt},
                                         KindNameCase{"UnknownLetter", "x", std::nullopt},
                                         KindNameCase{"LetterTwice", "pp", std::nullopt},
                                         KindNameCase{"WordCut", "Prozent", std::nullopt},
                                         KindNameCase{"WordLonger", "Grundwerte", std::nullopt},
                                         KindNameCase{"NotUtf8", "\xff", std::nullopt}),
                         RowName{});

}  // namespace
}  // namespace drill
