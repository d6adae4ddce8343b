/*
 * Fixes the game's behaviour step by step: the exact display calls of a new task and of each kind
 * of check, and the counters, level and tiles that follow from them. Most tests run through the
 * fixture, which scripts the random draws a task or a score will take and then calls the game, so
 * draws must be appended in the order in which the game uses them. The recording display logs the
 * calls and keeps what was last shown; tests that compare a whole log clear it first, unless they
 * want it from the start. Later tests play on to the two ways a game can end, and through an
 * assignment with given tasks.
 */
#include "drill/game.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "drill/random.h"
#include "drill/worksheet.h"
#include "tests/drill/game_fixture.h"
#include "tests/drill/recording_display.h"
#include "tests/drill/row_name.h"
#include "tests/drill/stray_draw.h"
#include "tests/support/game_model.h"
#include "tests/support/random_sources.h"
#include "tests/support/shown_texts.h"
#include "tests/support/typed_answer.h"

namespace drill {
namespace {

using test::CheatHint;
using test::DisplayCall;
using test::InputHint;
using test::MissingHint;
using test::NoNumberHint;
using test::NoPercentSignHint;
using test::RecordingDisplay;
using test::RightHint;
using test::SabotageHint;
using test::ScriptedRandom;
using test::WrongHint;
using test::WrongUnitHint;
namespace call = test::call;

// A check writes the subtitle even when the level stays the same, so this text also closes the
// call lists of the failed checks below.
const std::string FirstSubtitle = test::Subtitle(1);
const std::string TopSubtitle = test::Subtitle(TopLevel);

// The first five steps of every check: lock the box, hand the turn to newB.
std::vector<DisplayCall> LockSteps() {
    // The last entry is a read, which the display logs too; the list thus also fixes that the box
    // is locked before its text is taken.
    return {
        call::SetReadOnly(Element::LoesungE, true),
        call::SetEnabled(Element::newB, true),
        call::Focus(Element::newB),
        call::SetVisible(Element::EingabeL, false),
        call::SetEnabled(Element::CheckB, false),
        call::Text(Element::LoesungE),
    };
}

std::vector<DisplayCall> Joined(std::vector<DisplayCall> head,
                                const std::vector<DisplayCall>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

using GameTest = test::GameFixture;

// The game is activated by now, and that alone must not touch the display. P6 = 0 marks the task
// as empty, and FirstTry is false, so an answer given this early cannot score.
TEST_F(GameTest, StartsWithCountersZeroLevelOneAndNoFirstTry) {
    EXPECT_EQ(State().Successes, 0);
    EXPECT_EQ(State().Attempts, 0);
    EXPECT_EQ(State().EmptyCount, 0);
    EXPECT_EQ(State().Level, 1);
    EXPECT_FALSE(State().FirstTry);
    EXPECT_EQ(State().Problem.Kind, ProblemKind::Prozentsatz);
    EXPECT_EQ(State().Problem.P6, 0);
    EXPECT_EQ(Shown(), 26);
    EXPECT_TRUE(display.Calls().empty());
}

// The log is not cleared here, so it also shows that activation added nothing in front of the
// decoration. Comparing it whole makes an extra, missing or swapped call fail.
TEST_F(GameTest, FirstTaskDecoratesTheTilesThenFollowsItsStepsInOrder) {
    StartTask(ProblemKind::Grundwert);

    std::vector<DisplayCall> expected;
    for (int index = 0; index < TileCount; ++index) {
        expected.push_back(call::TileChanged(index));
    }
    expected = Joined(expected, {
                                    call::SetVisible(Element::DokuM, false),
                                    call::SetVisible(Element::WidmungM, false),
                                    call::SetColour(Element::HintL, Colour::Blue),
                                    call::SetText(Element::AnzahlL, "1"),
                                    call::SetVisible(Element::KorrekturL, false),
                                    call::SetVisible(Element::TypL, false),
                                    call::SetVisible(Element::FormelL, false),
                                    call::SetReadOnly(Element::LoesungE, false),
                                    call::SetText(Element::LoesungE, ""),
                                    call::SetEnabled(Element::CheckB, true),
                                    call::SetEnabled(Element::newB, false),
                                    call::SetVisible(Element::EingabeL, true),
                                    call::SetText(Element::HintL, InputHint),
                                    call::SetText(Element::AufgabeL, State().Problem.QuestionText),
                                    call::Focus(Element::LoesungE),
                                });
    EXPECT_EQ(display.Calls(), expected);
    EXPECT_EQ(State().Attempts, 1);
    EXPECT_TRUE(State().FirstTry);
    EXPECT_EQ(State().Problem.Kind, ProblemKind::Grundwert);
    // P6 counts sixths of a per cent: 6 is the 1 % that the fixture asks about.
    EXPECT_EQ(State().Problem.P6, 6);
    EXPECT_EQ(State().Problem.G, 300);
    EXPECT_FALSE(State().Problem.QuestionText.empty());
}

struct CheckCase {
    std::string name;
    ProblemKind kind;
    std::string typed;
    std::vector<test::Draw> draws;       // beyond the task's own
    std::vector<DisplayCall> afterRead;  // the calls after the box is read
    bool stillFirstTry;                  // input errors leave the task open
};

class CheckStepsTest : public GameTest, public ::testing::WithParamInterface<CheckCase> {};

// The task's draws are used up by StartTask, so those of the check are appended after it. Check is
// called directly, not through AnswerRight, which would script the tile draw a second time.
TEST_P(CheckStepsTest, FollowsTheStepsInOrder) {
    StartTask(GetParam().kind);
    random.Append(GetParam().draws);
    display.ClearLog();

    Check(GetParam().typed);

    EXPECT_EQ(display.Calls(), Joined(LockSteps(), GetParam().afterRead));
    EXPECT_EQ(display.Focused(), Element::newB);
    // An input error leaves FirstTry set, since no value was judged; a judged answer uses it up,
    // right or wrong.
    EXPECT_EQ(State().FirstTry, GetParam().stillFirstTry);
}

// All cases ask about 1 % of 300 kg, so the right answers are 1 %, 3 kg and 300 kg. The draw {26,
// 0} picks the first of the 26 shown tiles, hence TileChanged(0). Failures need no draw: the tile
// to put back is not left to chance, and at the start it is tile 10. "300 g" has the right number,
// yet its unit makes it an input error and not a wrong value, so no correction is shown.
INSTANTIATE_TEST_SUITE_P(
    FirstCheck, CheckStepsTest,
    ::testing::Values(
        CheckCase{"RightAnswerScoresAndTakesATile",
                  ProblemKind::Prozentsatz,
                  "1 %",
                  {{26, 0}},
                  {call::SetText(Element::HintL, RightHint), call::Play(Sound::Default),
                   call::TileChanged(0), call::SetText(Element::PlusL, "1"),
                   call::SetText(Element::Titel2L, FirstSubtitle)},
                  false},
        CheckCase{
            "WrongValueShowsCorrectionWithTrimmedUnitAndPutsATileBack",
            ProblemKind::Prozentwert,
            "4 kg",
            {},
            {call::Play(Sound::Error), call::SetText(Element::KorrekturL, "3 kg"),
             call::SetVisible(Element::KorrekturL, true),
             call::SetText(Element::TypL, "Prozentwert?"), call::SetVisible(Element::TypL, true),
             call::SetVisible(Element::FormelL, true), call::SetText(Element::HintL, WrongHint),
             call::SetText(Element::FormelL, " W = G * p/100 ;  G = 300  kg;  p = 1 %"),
             call::TileChanged(10), call::SetText(Element::Titel2L, FirstSubtitle)},
            false},
        CheckCase{"JudgedWrongUnitIsReportedAsInputErrorOfTheTasksKind",
                  ProblemKind::Grundwert,
                  "300 g",
                  {},
                  {call::SetColour(Element::HintL, Colour::Red),
                   call::SetText(Element::HintL, WrongUnitHint), call::Play(Sound::Error),
                   call::TileChanged(10), call::SetText(Element::Titel2L, FirstSubtitle)},
                  true},
        CheckCase{"UnreadableAnswerIsReportedAsInputError",
                  ProblemKind::Prozentsatz,
                  "abc",
                  {},
                  {call::SetColour(Element::HintL, Colour::Red),
                   call::SetText(Element::HintL, NoNumberHint), call::Play(Sound::Error),
                   call::TileChanged(10), call::SetText(Element::Titel2L, FirstSubtitle)},
                  true},
        CheckCase{"EmptyAnswerIsMissing",
                  ProblemKind::Prozentsatz,
                  "   ",
                  {},
                  {call::SetColour(Element::HintL, Colour::Red),
                   call::SetText(Element::HintL, MissingHint), call::Play(Sound::Error),
                   call::TileChanged(10), call::SetText(Element::Titel2L, FirstSubtitle)},
                  true}),
    RowName());

// The unit starts out with a leading blank. The check trims it before it knows whether the answer
// can be read, so even an empty answer changes the stored task.
TEST_F(GameTest, CheckStoresTheTrimmedUnitAlsoWhenReadingFails) {
    StartTask(ProblemKind::Prozentwert);
    ASSERT_EQ(State().Problem.ExpectedUnit, " kg");

    Check("");

    EXPECT_EQ(State().Problem.ExpectedUnit, "kg");
}

// The level follows the surplus 2 · successes - attempts. Five right answers give 10 - 5 = 5,
// still level 1; the sixth gives 12 - 6 = 6, and 6 / 3 = 2.
TEST_F(GameTest, SixRightFirstTryAnswersRaiseTheLevelToTwo) {
    PlayRightTasks(3);
    EXPECT_EQ(State().Level, 1);
    EXPECT_EQ(display.TextOf(Element::Titel2L), FirstSubtitle);

    PlayRightTasks(2);
    EXPECT_EQ(State().Level, 1);

    PlayRightTasks(1);
    EXPECT_EQ(State().Level, 2);
    EXPECT_EQ(display.TextOf(Element::Titel2L), test::Subtitle(2));
    EXPECT_EQ(display.TextOf(Element::PlusL), "6");
    EXPECT_EQ(display.TextOf(Element::AnzahlL), "6");
    // Each score took one tile: 26 - 6 = 20.
    EXPECT_EQ(Shown(), 20);

    // The next task draws its rate from the twelve rates of level 2, and the
    // tiles are decorated only once.
    StartTask();
    // StartTask scripted the draws for level 2, and TearDown fails if one of them is left over, so
    // no further check of the draws is needed here.
    EXPECT_EQ(State().Attempts, 7);
}

// After six right answers (level 2, tiles 0 to 5 taken), one more check that
// cannot score.
struct FailureCase {
    std::string name;
    // When false, the box still holds the sixth right answer and the check under test is a
    // re-check of it.
    bool newTask;
    std::string typed;  // typed into a new task; unused for a re-check
    // Further checks of the unchanged box after the first one; each of them puts back another
    // tile.
    int rechecks;
    std::string hint;
    int attempts;
    int level;
    // Tiles that must be shown again, in maroon. The lowest missing index comes first, so 0 goes
    // before 1, and both before tile 10, which was missing from the start.
    std::vector<int> putBack;
};

class FailedCheckTest : public GameTest, public ::testing::WithParamInterface<FailureCase> {};

// Successes must stay at 6 however the check fails. Attempts count tasks and not checks, so
// re-checks leave them alone as well.
TEST_P(FailedCheckTest, CountsAsFailedAndPutsATileBack) {
    PlayRightTasks(6);
    ASSERT_EQ(State().Level, 2);
    const FailureCase& failure = GetParam();
    if (failure.newTask) {
        StartTask();
        Check(failure.typed);
    } else {
        Recheck();
    }
    for (int recheck = 0; recheck < failure.rechecks; ++recheck) {
        Recheck();
    }

    EXPECT_EQ(display.TextOf(Element::HintL), failure.hint);
    EXPECT_EQ(State().Successes, 6);
    EXPECT_EQ(State().Attempts, failure.attempts);
    EXPECT_EQ(State().Level, failure.level);
    // The log still holds the six scores, so only the last sound belongs to the failed check.
    EXPECT_EQ(display.Sounds().back(), Sound::Error);
    for (const int index : failure.putBack) {
        EXPECT_TRUE(game.Tiles()[index].Shown) << "tile " << index;
        EXPECT_EQ(game.Tiles()[index].Colour, Colour::Maroon) << "tile " << index;
    }
    EXPECT_EQ(Shown(), 20 + static_cast<int>(failure.putBack.size()));
}

// A seventh task that fails brings the surplus to 12 - 7 = 5 and the level down to 1. The re-check
// of the sixth answer starts no task: the surplus stays at 12 - 6 = 6 and the level at 2, though a
// tile is lost. A readable answer checked again gets CheatHint, right or wrong, while an
// unreadable one gets its input error once more.
INSTANTIATE_TEST_SUITE_P(
    AfterSixRightAnswers, FailedCheckTest,
    ::testing::Values(
        FailureCase{"WrongValueLowersTheLevel", true, "2 %", 0, WrongHint, 7, 1, {0}},
        FailureCase{"InputErrorLowersTheLevel", true, "abc", 0, NoNumberHint, 7, 1, {0}},
        FailureCase{"RecheckOfARightAnswerIsCheating", false, "", 0, CheatHint, 6, 2, {0}},
        FailureCase{"RecheckOfAWrongAnswerIsCheating", true, "2 %", 1, CheatHint, 7, 1, {0, 1}},
        FailureCase{
            "RecheckOfARejectedAnswerRepeatsTheError", true, "abc", 1, NoNumberHint, 7, 1, {0, 1}}),
    RowName());

// The first check used up FirstTry, so the same right answer now counts as a failure: it is
// corrected with its own value, and the successes stay at 1.
TEST_F(GameTest, RecheckOfARightAnswerShowsTheCorrection) {
    StartTask();
    AnswerRight();

    Recheck();

    EXPECT_EQ(display.TextOf(Element::KorrekturL), "1 %");
    EXPECT_EQ(display.Visible(Element::KorrekturL), true);
    EXPECT_EQ(display.TextOf(Element::PlusL), "1");
}

// Empty answers are counted over re-checks and over new tasks alike, and only another kind of
// input error is shown here to set the count back. The colour of TalmF is not part of that: once
// red, it stays red.
TEST_F(GameTest, FifthEmptyAnswerIsSabotageAndAnotherErrorResetsOnlyTheCount) {
    StartTask();
    Check("");
    for (int empty = 2; empty <= 4; ++empty) {
        Recheck();
        EXPECT_EQ(display.TextOf(Element::HintL), MissingHint) << "empty answer " << empty;
    }
    // Four empty answers must not have coloured it yet; the fifth does.
    EXPECT_EQ(display.ColourOf(Element::TalmF), std::nullopt);

    Recheck();
    EXPECT_EQ(display.TextOf(Element::HintL), SabotageHint);
    EXPECT_EQ(display.ColourOf(Element::TalmF), Colour::Red);
    EXPECT_EQ(display.ColourOf(Element::HintL), Colour::Red);

    // A new task does not reset the count, so a single empty answer is enough to get the sabotage
    // hint again.
    StartTask();
    Check("");
    EXPECT_EQ(display.TextOf(Element::HintL), SabotageHint) << "the sixth empty answer";

    StartTask();
    // A unit without a number is an input error too, but not a missing answer, so the count drops
    // to 0 and the next empty answer is the first again.
    Check("kg");
    EXPECT_EQ(display.TextOf(Element::HintL), NoNumberHint);
    EXPECT_EQ(State().EmptyCount, 0);

    StartTask();
    Check("");
    EXPECT_EQ(display.TextOf(Element::HintL), MissingHint);
    EXPECT_EQ(State().EmptyCount, 1);
    EXPECT_EQ(display.ColourOf(Element::TalmF), Colour::Red);
}

struct EarlyCase {
    std::string name;
    std::string typed;
    std::string hint;
};

class AnswerBeforeFirstTaskTest : public GameTest,
                                  public ::testing::WithParamInterface<EarlyCase> {};

// The empty task is a Prozentsatz with P6 = 0. Since FirstTry is false, the readable "5 %" gets
// the hint of a re-check and not WrongHint. Input errors are reported as they are in a real task.
TEST_P(AnswerBeforeFirstTaskTest, IsCheckedAgainstTheEmptyTaskAndNeverScores) {
    Check(GetParam().typed);

    EXPECT_EQ(display.TextOf(Element::HintL), GetParam().hint);
    EXPECT_EQ(State().Successes, 0);
    EXPECT_EQ(State().Attempts, 0);
    // The failure costs a tile although no attempt has been counted: the one missing at the start
    // is put back.
    EXPECT_TRUE(game.Tiles()[10].Shown);
    EXPECT_EQ(game.Tiles()[10].Colour, Colour::Maroon);
    EXPECT_EQ(display.ChangedTiles(), std::vector<int>{10});
    if (GetParam().hint == CheatHint) {
        EXPECT_EQ(display.TextOf(Element::KorrekturL), "0 ");
    }
}

INSTANTIATE_TEST_SUITE_P(EmptyTask, AnswerBeforeFirstTaskTest,
                         ::testing::Values(EarlyCase{"PercentAnswerIsCheating", "5 %", CheatHint},
                                           EarlyCase{"ZeroIsNoNumber", "0 %", NoNumberHint},
                                           EarlyCase{"OtherUnitLacksThePercentSign", "5 kg",
                                                     NoPercentSignHint},
                                           EarlyCase{"EmptyAnswerIsMissing", "", MissingHint}),
                         RowName());

// After 26 right answers the surplus is 26 and the level 26 / 3 = 8; the mosaic is empty, but that
// alone does not end the game. The next score finds no tile to take and ends it, and then the
// surplus of 27 reaches level 9, which ends it again. The closing steps therefore stand twice in
// the log, once before the new counter and subtitle and once after them.
TEST_F(GameTest, PerfectGameTakesTheLastTileWithTheTwentySixthAndEndsTwiceWithTheTwentySeventh) {
    PlayRightTasks(26);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(State().Level, 8);
    EXPECT_EQ(display.Visible(Element::SchlussP), std::nullopt);

    StartTask();
    display.ClearLog();
    const CheckOutcome ending = AnswerRight();

    EXPECT_EQ(display.Calls(), Joined(LockSteps(), {
                                                       call::SetText(Element::HintL, RightHint),
                                                       call::Play(Sound::Default),
                                                       call::SetEnabled(Element::newB, false),
                                                       call::SetVisible(Element::SchlussP, true),
                                                       call::Play(Sound::Default),
                                                       call::SetText(Element::PlusL, "27"),
                                                       call::SetText(Element::Titel2L, TopSubtitle),
                                                       call::SetEnabled(Element::newB, false),
                                                       call::SetVisible(Element::SchlussP, true),
                                                       call::Play(Sound::Default),
                                                   }));
    EXPECT_EQ(State().Level, 9);
    EXPECT_EQ(State().Successes, 27);
    EXPECT_TRUE(State().Ended);
    EXPECT_TRUE(ending.GameEnded);
    // The mosaic was already empty, so this score has no tile to report.
    EXPECT_EQ(ending.UncoveredTile, std::nullopt);
    EXPECT_EQ(ending.LevelBefore, 8);
    EXPECT_EQ(ending.LevelAfter, 9);

    // Enter in the box still checks, and every such check ends the game again,
    // though it was over already.
    display.ClearLog();
    const CheckOutcome after = Recheck();
    EXPECT_EQ(display.Sounds(), (std::vector<Sound>{Sound::Error, Sound::Default}));
    // The lock steps of the check enable newB, and the end that follows at level 9 has to disable
    // it again.
    EXPECT_EQ(display.Enabled(Element::newB), false);
    EXPECT_EQ(State().Level, 9);
    // Only the check that first ends the game reports it; State().Ended is the lasting flag.
    EXPECT_FALSE(after.GameEnded);
    EXPECT_TRUE(State().Ended);
}

TEST_F(GameTest, TasksForcedAfterTheTopLevelKeepTheLevelAtNine) {
    PlayRightTasks(27);
    ASSERT_EQ(State().Level, 9);

    // Tasks started through the interface although newB is disabled: the
    // surplus climbs past 29, the rates still come from the table's top level.
    for (int task = 0; task < 3; ++task) {
        // StartTask would script the draws for State().Level, which is 9 here, while the rates are
        // still drawn as on level 8. The draws are therefore scripted by hand.
        random.Append(test::SimpleTaskDraws(8));
        game.NewTask();
        Check(test::RightAnswer(State().Problem));
    }

    EXPECT_EQ(State().Successes, 30);
    // The surplus is 60 - 30 = 30, and 30 / 3 = 10 is cut to 9.
    EXPECT_EQ(State().Level, 9);
    EXPECT_EQ(display.TextOf(Element::Titel2L), TopSubtitle);
}

TEST_F(GameTest, EndThroughTheEmptyMosaicBelowLevelNineLeavesTasksPossible) {
    // Failures at 27 shown tiles put nothing back, so the mosaic can empty
    // before the surplus reaches the top level.
    for (int failure = 0; failure < 3; ++failure) {
        StartTask();
        AnswerWrong();
    }
    // Only the first of the three failures found a gap to fill: 26 + 1 = 27.
    ASSERT_EQ(Shown(), 27);
    PlayRightTasks(27);
    ASSERT_EQ(Shown(), 0);
    // The surplus is 54 - 30 = 24, level 8, and the last tile is gone, but the end waits for a
    // score that finds none left.
    EXPECT_EQ(display.Visible(Element::SchlussP), std::nullopt);

    StartTask();
    display.ClearLog();
    AnswerRight();

    EXPECT_EQ(display.Visible(Element::SchlussP), true);
    // One sound for the score and one for the end. The end comes only once here, since 56 - 31 =
    // 25 keeps the level at 8.
    EXPECT_EQ(display.Sounds(), (std::vector<Sound>{Sound::Default, Sound::Default}));
    EXPECT_EQ(State().Successes, 28);
    EXPECT_EQ(State().Level, 8);
    EXPECT_EQ(display.TextOf(Element::Titel2L), test::Subtitle(8));
    EXPECT_EQ(display.Enabled(Element::newB), false);

    Recheck();
    EXPECT_EQ(display.TextOf(Element::HintL), CheatHint);
    // Below level 9 a failed check does not end the game again, so newB stays as the lock steps
    // left it and play can go on.
    EXPECT_EQ(display.Enabled(Element::newB), true);
    EXPECT_EQ(game.Tiles()[0].Colour, Colour::Maroon);

    StartTask();
    EXPECT_EQ(display.Enabled(Element::CheckB), true);
    EXPECT_EQ(display.ReadOnly(Element::LoesungE), false);
    AnswerRight();
    EXPECT_EQ(State().Successes, 29);
    // The re-check had put back tile 0, and this score takes it away again.
    EXPECT_EQ(Shown(), 0);
}

}  // namespace
}  // namespace drill

namespace drill {
namespace {

// An assignment's tasks come in order, none drawn; the check of the last one
// ends the assignment once, and no new task can be started after it.
TEST_F(GameTest, AnAssignmentAsksItsTasksInOrderAndEndsAfterTheLast) {
    // The sheet is drawn from a generator of its own, because the fixture's scripted one must keep
    // its draws for the tiles.
    SeededRandom elsewhere(4711);
    std::vector<Problem> tasks;
    for (const SheetTask& task : DrawSheet({3, 3, {AllKinds.begin(), AllKinds.end()}}, elsewhere))
        tasks.push_back(task.Task);
    game.PlayTasks(tasks);

    for (int i = 0; i < 3; ++i) {
        // Only the decoration is scripted, not a task, so the given tasks must come without draws
        // of their own.
        if (i == 0) random.Append(test::DecorationDraws());
        const TaskSet set = game.NewTask();
        EXPECT_EQ(set.Question, tasks[static_cast<std::size_t>(i)].QuestionText);
        EXPECT_EQ(set.Number, i + 1);
        EXPECT_EQ(set.Count, 3);
        EXPECT_EQ(display.Text(Element::AufgabeL), set.Question);
        // One right, one wrong and one empty answer: each of them lets the assignment go on, and
        // even an input error in the last task completes it.
        const CheckOutcome outcome = i == 0 ? AnswerRight() : i == 1 ? AnswerWrong() : Check("");
        EXPECT_EQ(outcome.AssignmentDone, i == 2) << "task " << i + 1;
        // After the last check newB has to end up disabled, although the lock steps enabled it;
        // this is what keeps a further task from being started.
        EXPECT_EQ(display.Enabled(Element::newB), i < 2) << "task " << i + 1;
    }
    EXPECT_EQ(State().Successes, 1);
    // Like the end of a game, the end of an assignment is reported once; a re-check of the last
    // answer does not repeat it.
    EXPECT_FALSE(Recheck().AssignmentDone);
}

// Without PlayTasks there is no last task: a check completes nothing, and newB stays enabled for
// the next one.
TEST_F(GameTest, AFreeGameNumbersNoTask) {
    StartTask();
    EXPECT_FALSE(AnswerWrong().AssignmentDone);
    EXPECT_EQ(display.Enabled(Element::newB), true);
}

}  // namespace
}  // namespace drill
