// The practice sheet's plan from a pupil's or a class's figures, and the tasks
// it draws: the kind missed most, the frequent mistakes' tips and tasks, the
// level last reached, an ordinary sheet where a record says too little; every
// task the game's own at the level, solved by the game's own correction.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "drill/practice.h"
#include "drill/random.h"
#include "tests/drill/row_name.h"
#include "tests/support/invariants.h"
#include "tests/worksheet/sheet_checks.h"
#include "worksheet/practice_planning.h"
#include "worksheet/sheet.h"

namespace worksheet {
namespace {

using drill::Mistake;
using drill::ProblemKind;

// A pupil's figures: for each kind p, W, G the tasks and those right at the
// first try; the mistakes as (kind, count).
reading::PupilFigures Pupil(std::array<std::pair<int64_t, int64_t>, 3> tasksAndRight,
                            std::vector<std::pair<Mistake, int64_t>> mistakes = {},
                            int lastLevel = 4) {
    // The pairs are stored in the order p, W, G, the order that the rows of tasks and right
    // answers rely on. Mistakes that are not named keep their initial count.
    reading::PupilFigures pupil;
    pupil.Login = "ben";
    pupil.LastLevel = lastLevel;
    for (std::size_t k = 0; k < tasksAndRight.size(); ++k)
        pupil.ByKind[k] = {tasksAndRight[k].first, tasksAndRight[k].second};
    // CountOf gives access to the counter itself. The count is assigned, not added, so a mistake
    // listed twice would keep the later number.
    for (const auto& [mistake, count] : mistakes) reading::CountOf(pupil.Mistakes, mistake) = count;
    return pupil;
}

// Takes the way from a plan to its sheet: AimAt carries the plan into the order, then MakeSheet
// draws. The level is not set here, so the tests that look at the sheet's level check that it came
// from the plan.
Sheet SheetOf(const PracticePlan& plan, int count, uint32_t seed) {
    SheetOrder order;
    order.Request.Count = count;
    order.Seed = seed;
    AimAt(order, plan);
    return MakeSheet(order);
}

int64_t TasksOfKind(const Sheet& sheet, ProblemKind kind) {
    return std::count_if(sheet.Tasks.begin(), sheet.Tasks.end(),
                         [kind](const drill::SheetTask& task) { return task.Task.Kind == kind; });
}

// What holds for every sheet: the game's tasks at the plan's level, each
// solved as the game corrects it.
void ExpectTheGamesTasks(const Sheet& sheet) {
    const std::set<int32_t> rates = drill::test::RatesDrawnAt(sheet.Order.Request.Level);
    // The checks in this loop don't stop it, so one run reports every bad task, and the trace
    // names the question concerned.
    for (const drill::SheetTask& task : sheet.Tasks) {
        SCOPED_TRACE(task.Task.QuestionText);
        EXPECT_TRUE(rates.contains(task.Task.P6)) << task.Task.P6;
        // The correction printed for the task is handed in as if a pupil had answered it. An empty
        // reason means that the game accepts it.
        EXPECT_EQ(drill::test::WhyNotRight(task.Task, task.Answer.Correction), "");
    }
}

// --- The kind a pupil misses most ---------------------------------------------

struct KindCase {
    // Becomes part of the test's name through RowName, so it must be unique within its suite and
    // made of letters, digits and underscores.
    const char* name;
    std::array<std::pair<int64_t, int64_t>, 3> tasksAndRight;
    // Empty when no kind stands out and the sheet is to have no focus.
    std::optional<ProblemKind> focus;
};

class PracticeKind : public testing::TestWithParam<KindCase> {};

TEST_P(PracticeKind, AKindThatStandsOutHasAtLeastHalfTheTasks) {
    const PracticePlan plan = PlanForPupil(Pupil(GetParam().tasksAndRight));
    EXPECT_EQ(plan.Aim.Focus, GetParam().focus);
    // A note would say that there are too few answers. The smallest record among the rows has 30,
    // well over the 10 needed.
    EXPECT_EQ(plan.Note, "");
    // 1 and 60 are the ends of what a sheet may hold, and 7 is odd, so that half of it is no whole
    // number. The twenty seeds keep one lucky draw from deciding the result.
    for (const int count : {1, 7, 10, 60}) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << count << " tasks, seed " << seed);
            const Sheet sheet = SheetOf(plan, count, seed);
            ASSERT_EQ(sheet.Tasks.size(), static_cast<std::size_t>(count));
            if (GetParam().focus) {
                // Doubling avoids rounding: of 7 tasks at least 4 must be of the focus kind, since
                // 2 * 3 = 6 is too few, and a sheet of one task must consist of that kind.
                EXPECT_GE(2 * TasksOfKind(sheet, *GetParam().focus), count);
            }
            ExpectTheGamesTasks(sheet);
        }
    }
}

// The share right at the first try decides. WeakInBase has 90, 85 and 25 per cent, so the third
// kind stands out. CloseBehind has 60, 70 and 75, where a gap of 10 points is not enough. With
// only one kind played, even 10 per cent gives no focus, as there is nothing to compare it with.
INSTANTIATE_TEST_SUITE_P(
    Pupils, PracticeKind,
    testing::Values(
        KindCase{"WeakInBase", {{{20, 18}, {20, 17}, {20, 5}}}, ProblemKind::Grundwert},
        KindCase{"WeakInRate", {{{12, 2}, {15, 12}, {9, 7}}}, ProblemKind::Prozentsatz},
        KindCase{"AllAlike_NoFocus", {{{20, 10}, {20, 11}, {20, 12}}}, std::nullopt},
        KindCase{"CloseBehind_NoFocus", {{{20, 12}, {20, 14}, {20, 15}}}, std::nullopt},
        // Two tasks of a kind say nothing of it.
        KindCase{"WeakKindBarelyPlayed_NoFocus", {{{2, 0}, {20, 18}, {20, 18}}}, std::nullopt},
        KindCase{"OnlyOneKindPlayed_NoFocus", {{{0, 0}, {0, 0}, {30, 3}}}, std::nullopt}),
    drill::RowName{});

TEST(PracticePlan, TheHeadingSaysWhomItIsForAndWhatItTrains) {
    // The mistakes add up to 10. The 6 and the 3 are frequent enough for a tip, in that order,
    // while the single one is left out of both the tips and the heading.
    const PracticePlan plan = PlanForPupil(
        Pupil({{{20, 18}, {20, 17}, {20, 5}}},
              {{Mistake::FactorHundred, 6}, {Mistake::WrongFormula, 3}, {Mistake::Other, 1}}));
    EXPECT_EQ(plan.For, "ben");
    EXPECT_EQ(plan.Trains, "Grundwert; Fehler: Faktor 100, falsche Formel");
    EXPECT_EQ(plan.Tips, (std::vector{Mistake::FactorHundred, Mistake::WrongFormula}));
}

// In the dialog a teacher may leave the focus kind out: the sheet then asks
// only what the teacher asked for.
TEST(PracticeKind, AFocusTheRequestLeavesOutIsPassedOver) {
    drill::SheetRequest request;
    request.Level = 4;
    request.Count = 12;
    request.Kinds = {ProblemKind::Prozentwert};
    // Calls DrawPractice directly because SheetOf offers no way to limit the kinds of the request.
    drill::SeededRandom random(5);
    const auto tasks =
        drill::DrawPractice(request, {ProblemKind::Grundwert, {Mistake::FactorHundred}}, random);
    // The places meant for the focus kind must still be filled: passing over the focus must not
    // shorten the sheet.
    ASSERT_EQ(tasks.size(), 12u);
    for (const drill::SheetTask& task : tasks) EXPECT_EQ(task.Task.Kind, ProblemKind::Prozentwert);
}

// --- The pupil's frequent mistakes ------------------------------------------------

struct MistakeCase {
    const char* name;
    // In any order: the row MostFrequentFirst lists the count of 3 before that of 7 to show that
    // the plan does the sorting.
    std::vector<std::pair<Mistake, int64_t>> made;
    std::vector<Mistake> tips;     // most frequent first
    std::vector<Mistake> targets;  // those a task can provoke
};

class PracticeMistakes : public testing::TestWithParam<MistakeCase> {};

TEST_P(PracticeMistakes, FrequentMistakesGetTheirTipAndTheirTasks) {
    // The kinds are equally strong, 15 of 20 each, so no focus arises and the rows differ in their
    // mistakes alone.
    const PracticePlan plan =
        PlanForPupil(Pupil({{{20, 15}, {20, 15}, {20, 15}}}, GetParam().made));
    EXPECT_EQ(plan.Tips, GetParam().tips);
    // The targets are the tips without those that no task can provoke, in the same order.
    EXPECT_EQ(plan.Aim.Targets, GetParam().targets);
}

// Both the number and the share count. A single mistake gets no tip although it is the whole of
// its record, and 2 among 22, about 9 per cent, is left out although it happened twice. Equal
// counts don't follow the order of the row: Unreadable is listed before FactorHundred, both with
// 4, yet comes second. With four mistakes at 5 each, Rounded is the one that drops out.
INSTANTIATE_TEST_SUITE_P(
    Pupils, PracticeMistakes,
    testing::Values(MistakeCase{"OneMistakeOnly",
                                {{Mistake::FactorHundred, 5}},
                                {Mistake::FactorHundred},
                                {Mistake::FactorHundred}},
                    MistakeCase{"MostFrequentFirst",
                                {{Mistake::GivenValue, 3}, {Mistake::Rounded, 7}},
                                {Mistake::Rounded, Mistake::GivenValue},
                                {Mistake::Rounded, Mistake::GivenValue}},
                    MistakeCase{"ASingleSlipIsNoPattern", {{Mistake::FactorHundred, 1}}, {}, {}},
                    MistakeCase{"ARareOneAmongManyIsLeftOut",
                                {{Mistake::Other, 20}, {Mistake::WrongFormula, 2}},
                                {Mistake::Other},
                                {}},
                    MistakeCase{"NoTaskProvokesItButItsTipIsGiven",
                                {{Mistake::Unreadable, 4}, {Mistake::FactorHundred, 4}},
                                {Mistake::FactorHundred, Mistake::Unreadable},
                                {Mistake::FactorHundred}},
                    MistakeCase{
                        "AtMostThreeTips",
                        {{Mistake::FactorHundred, 5},
                         {Mistake::GivenValue, 5},
                         {Mistake::WrongFormula, 5},
                         {Mistake::Rounded, 5}},
                        {Mistake::FactorHundred, Mistake::GivenValue, Mistake::WrongFormula},
                        {Mistake::FactorHundred, Mistake::GivenValue, Mistake::WrongFormula}}),
    drill::RowName{});

// --- Tasks that give a mistake a chance to show ---------------------------------

struct TargetCase {
    const char* name;
    Mistake target;
    // Given to the pupil as the level last reached, and expected back as the level of the sheet.
    int level;
};

class PracticeTargets : public testing::TestWithParam<TargetCase> {};

// Two places in three prefer a task that provokes the mistake; where the
// level has such tasks, the draws nearly always find one, and more than half
// of the sheet gives the mistake its chance.
TEST_P(PracticeTargets, TargetedPlacesGetTasksThatProvokeTheMistakeWhereTheLevelAllows) {
    // Eight mistakes of one sort and equally strong kinds leave the plan with exactly one target
    // and no focus to compete with it.
    const PracticePlan plan = PlanForPupil(
        Pupil({{{20, 15}, {20, 15}, {20, 15}}}, {{GetParam().target, 8}}, GetParam().level));
    ASSERT_EQ(plan.Aim.Targets, std::vector{GetParam().target});
    constexpr int Count = 30;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const Sheet sheet = SheetOf(plan, Count, seed);
        ASSERT_EQ(sheet.Order.Request.Level, GetParam().level);
        const auto provoking =
            std::count_if(sheet.Tasks.begin(), sheet.Tasks.end(), [](const drill::SheetTask& t) {
                return drill::GivesAChance(t.Task, GetParam().target);
            });
        // At least 16 of the 30 tasks must provoke the mistake, since 2 * 15 is not more than 30.
        // About 20 places prefer such a task, which leaves room for a few draws that find none.
        EXPECT_GT(2 * provoking, Count);
        ExpectTheGamesTasks(sheet);
    }
}

// A row belongs here only if its level has enough tasks that provoke the mistake. A level without
// them is the business of the next test.
INSTANTIATE_TEST_SUITE_P(
    Levels, PracticeTargets,
    testing::Values(TargetCase{"FactorHundred_Level1_OnePerCentAndTen", Mistake::FactorHundred, 1},
                    TargetCase{"FactorHundred_Level2_AndAbove100", Mistake::FactorHundred, 2},
                    TargetCase{"FactorHundred_Level8", Mistake::FactorHundred, 8},
                    TargetCase{"GivenValue_Level3_NinetyAndHundredTen", Mistake::GivenValue, 3},
                    TargetCase{"GivenValue_Level8", Mistake::GivenValue, 8},
                    TargetCase{"WrongFormula_Level1", Mistake::WrongFormula, 1},
                    TargetCase{"Rounded_Level6_Thirds", Mistake::Rounded, 6},
                    TargetCase{"Rounded_Level8", Mistake::Rounded, 8}),
    drill::RowName{});

TEST(PracticeTargets, ALevelWithoutSuchTasksGivesTheGamesTasksAllTheSame) {
    // Level 1 draws 1 %, 10 % and 50 %: no task near 100 % for a copied value.
    const PracticePlan plan =
        PlanForPupil(Pupil({{{20, 15}, {20, 15}, {20, 15}}}, {{Mistake::GivenValue, 8}}, 1));
    // Drawing must give up the preference when nothing fits, and still fill the sheet. Nothing is
    // asked here about provoking tasks, because there can be none.
    const Sheet sheet = SheetOf(plan, 20, 4711);
    EXPECT_EQ(sheet.Tasks.size(), 20u);
    ExpectTheGamesTasks(sheet);
}

TEST(PracticeTargets, FactorHundredRatesAreSmallOrAboveAHundredPerCent) {
    // The values lie on both sides of two limits: 60 still provokes the mistake and 300 does not,
    // 600 does not and 900 does. Moving a limit within these gaps would go unnoticed here.
    for (const auto& [p6, provokes] : std::vector<std::pair<int32_t, bool>>{
             {6, true}, {60, true}, {900, true}, {300, false}, {594, false}, {600, false}}) {
        // Only the kind and P6 are filled in. If the rule comes to read other fields, they must be
        // set here as well.
        drill::Problem task;
        task.Kind = ProblemKind::Prozentwert;
        task.P6 = p6;
        EXPECT_EQ(drill::GivesAChance(task, Mistake::FactorHundred), provokes) << p6;
    }
}

// --- The level, and too few answers -----------------------------------------------

struct LevelCase {
    const char* name;
    // As the record has it: 0 before any check, and 9 once the game is won, which is above the
    // highest level with tasks.
    int lastLevel;
    int sheetLevel;
};

class PracticeLevel : public testing::TestWithParam<LevelCase> {};

TEST_P(PracticeLevel, IsTheLevelLastReachedThatTheGameDrawsAt) {
    EXPECT_EQ(PlanForPupil(Pupil({{{20, 15}, {20, 15}, {20, 15}}}, {}, GetParam().lastLevel)).Level,
              GetParam().sheetLevel);
}

// The level is held between 1 and 8, so 0 becomes 1 and 9 becomes 8, while 5 stays as it is.
INSTANTIATE_TEST_SUITE_P(Pupils, PracticeLevel,
                         testing::Values(LevelCase{"BeforeAnyCheck_Lowest", 0, 1},
                                         LevelCase{"Level5", 5, 5},
                                         LevelCase{"GameWon_TopTaskLevel", 9, 8}),
                         drill::RowName{});

TEST(PracticePlan, TooFewAnswersGiveAnOrdinarySheetAtThePupilsLevelThatSaysSo) {
    // Three tasks of each kind make 9 answers, one short of the 10 needed. The first kind has none
    // right and one mistake occurs three times, so the figures would suggest a focus and a target;
    // the plan must ignore both.
    const PracticePlan plan =
        PlanForPupil(Pupil({{{3, 0}, {3, 3}, {3, 3}}}, {{Mistake::FactorHundred, 3}}, 6));
    EXPECT_TRUE(plan.Aim.IsPlain());
    EXPECT_TRUE(plan.Tips.empty());
    EXPECT_EQ(plan.Level, 6);
    EXPECT_EQ(plan.For, "ben");
    EXPECT_EQ(plan.Note,
              "Noch zu wenige Antworten für ein gezieltes Übungsblatt (9 von 10 Aufgaben): ein "
              "gewöhnliches Blatt auf Stufe 6.");
    // The ordinary sheet of the level and seed, task for task.
    SheetOrder ordinary;
    // Built without AimAt, as an order that knows nothing of a plan. Its count stays at the
    // default and is passed on to SheetOf below, so both sheets ask for the same number.
    ordinary.Request.Level = 6;
    ordinary.Seed = 99;
    const Sheet sheet = SheetOf(plan, ordinary.Request.Count, 99);
    const Sheet expected = MakeSheet(ordinary);
    // Stops the test on unequal sizes, before the loop uses one index for both lists.
    ASSERT_EQ(sheet.Tasks.size(), expected.Tasks.size());
    for (std::size_t i = 0; i < sheet.Tasks.size(); ++i)
        EXPECT_EQ(sheet.Tasks[i].Task.QuestionText, expected.Tasks[i].Task.QuestionText);
}

// --- A class -------------------------------------------------------------------

TEST(PracticePlan, AClassGetsItsWeakestKindAndMostFrequentMistake) {
    // Added up over the class, the kinds have 26, 15 and 22 of 30 right, so the second is the
    // weakest. FactorHundred comes to 2 + 2 = 4 and beats WrongFormula with 3, although 3 is the
    // largest count of any one pupil: the sums decide.
    std::vector<reading::PupilFigures> pupils{
        Pupil({{{10, 9}, {10, 4}, {10, 8}}}, {{Mistake::FactorHundred, 2}}, 2),
        Pupil({{{10, 9}, {10, 6}, {10, 5}}}, {{Mistake::WrongFormula, 3}}, 5),
        Pupil({{{10, 8}, {10, 5}, {10, 9}}}, {{Mistake::FactorHundred, 2}}, 7),
        Pupil({{{0, 0}, {0, 0}, {0, 0}}}, {}, 0),
    };
    const PracticePlan plan = PlanForClass(pupils);
    EXPECT_EQ(plan.For, "die Klasse");
    EXPECT_EQ(plan.Trains, "schwächste Aufgabenart: Prozentwert; häufigster Fehler: Faktor 100");
    EXPECT_EQ(plan.Aim.Focus, ProblemKind::Prozentwert);
    // A class gets its most frequent mistake alone. WrongFormula, 3 of the 7 mistakes, is not
    // among the tips.
    EXPECT_EQ(plan.Tips, std::vector{Mistake::FactorHundred});
    // The lower middle of 2, 5 and 7; a pupil without a check has no level.
    EXPECT_EQ(plan.Level, 5);
    const Sheet sheet = SheetOf(plan, 12, 3);
    EXPECT_GE(2 * TasksOfKind(sheet, ProblemKind::Prozentwert), 12);
}

TEST(PracticePlan, AClassWithTooFewAnswersGetsAnOrdinarySheet) {
    // Six answers in all are too few for a class as well, but the level is still taken from the
    // pupil.
    const PracticePlan plan = PlanForClass({Pupil({{{2, 1}, {2, 1}, {2, 1}}}, {}, 3)});
    EXPECT_TRUE(plan.Aim.IsPlain());
    EXPECT_NE(plan.Note.find("zu wenige Antworten"), std::string::npos);
    EXPECT_EQ(plan.Level, 3);
}

// --- The same seed, the same sheet ----------------------------------------------

TEST(PracticeSheet, TheSameSeedGivesTheSameSheetAnotherSeedAnother) {
    // The plan has both a focus and a target, so the repeat is tested on the aimed way of drawing
    // and not just on the ordinary one.
    const PracticePlan plan =
        PlanForPupil(Pupil({{{20, 18}, {20, 17}, {20, 5}}}, {{Mistake::FactorHundred, 6}}));
    const auto questions = [&](uint32_t seed) {
        std::vector<std::string> texts;
        // The loop runs over a member of a temporary sheet. Binding directly to the member keeps
        // the whole sheet alive until the loop ends; a function returning a reference into it
        // would not do so in general.
        for (const drill::SheetTask& task : SheetOf(plan, 20, seed).Tasks)
            texts.push_back(task.Task.QuestionText);
        return texts;
    };
    EXPECT_EQ(questions(4711), questions(4711));
    EXPECT_NE(questions(4711), questions(4712));
}

}  // namespace
}  // namespace worksheet
