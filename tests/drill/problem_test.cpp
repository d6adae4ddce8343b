/*
 * Drives GenerateNumbers, PickUnit, AskQuestion and AskBase with scripted draws, so that known
 * draws must lead to exactly known numbers, units and wordings. A Problem is filled in stages:
 * rate, base and value first, then a unit that depends on the base, then the text. The tests enter
 * at different stages by setting the earlier fields themselves. A last group uses a source that
 * ignores the requested range and checks that the results stay within their limits.
 */
#include "drill/problem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/drill/row_name.h"
#include "tests/drill/stray_draw.h"
#include "tests/support/random_sources.h"

namespace drill {
namespace {

using test::FailOnStrayDraw;
using test::ScriptedRandom;

// --- Which table entry a draw picks -----------------------------------------

struct IndexCase {
    // RowName turns this into the test's name, so it must be unique within the table and hold only
    // letters, digits and underscores.
    const char* name;
    int level;
    int32_t kind;  // the first draw: 0 uniform, 1 and 2 pulled upwards
    int32_t draw;  // Random(6 * level)
    size_t index;
};

class IndexTest : public testing::TestWithParam<IndexCase> {};

TEST_P(IndexTest, PicksTheEntryAndDrawsInOrder) {
    const IndexCase& c = GetParam();
    // The script expects the range of the clamped level: level 9 asks Random(48), as level 8 does.
    // Clamping comes before the multiplication because 6 * (1 << 30) would overflow an int.
    const int clamped = std::clamp(c.level, 1, 8);
    ScriptedRandom random(FailOnStrayDraw, {{3, c.kind}, {6 * clamped, c.draw}, {60, 0}});
    Problem problem;
    GenerateNumbers(problem, c.level, random);
    EXPECT_EQ(problem.P6, PercentTable[c.index]);
    // A draw that the code leaves out trips nothing in the source itself; only the leftover count
    // shows it.
    EXPECT_EQ(random.Remaining(), 0u);
}

// The Quarter rows follow (6 * level + 3 * draw) / 4 and the Half rows (6 * level + draw) / 2,
// rounded to nearest with ties to even. Level 2 with draw 1 gives 15 / 4 = 3.75, so index 4; level
// 5 with draw 0 gives 7.5, so 8. In the Half row for level 8, draw 47 gives 47.5, which rounds to
// 48 and is held at 47.
INSTANTIATE_TEST_SUITE_P(
    Draws, IndexTest,
    testing::Values(IndexCase{"Uniform_TakesTheDrawAsIs", 2, 0, 9, 9},
                    IndexCase{"Quarter_OneAndAHalfRoundsToTwo", 1, 1, 0, 2},
                    IndexCase{"Quarter_ThreeAndThreeQuartersRoundsUp", 2, 1, 1, 4},
                    IndexCase{"Quarter_FiveAndAQuarterRoundsDown", 1, 1, 5, 5},
                    IndexCase{"Quarter_TenAndAHalfTiesToEvenDown", 2, 1, 10, 10},
                    IndexCase{"Quarter_SevenAndAHalfTiesToEvenUp", 5, 1, 0, 8},
                    IndexCase{"Quarter_TopOfLevelEight", 8, 1, 47, 47},
                    IndexCase{"Half_LowestIsThreeTimesLevel", 1, 2, 0, 3},
                    IndexCase{"Half_ThreeAndAHalfTiesToEvenUp", 1, 2, 1, 4},
                    IndexCase{"Half_SixAndAHalfTiesToEvenDown", 2, 2, 1, 6},
                    IndexCase{"Half_LevelOneReachesTwentyPercent", 1, 2, 5, 6},
                    IndexCase{"Half_LevelSevenReachesFirstOfLevelEight", 7, 2, 41, 42},
                    IndexCase{"Half_LevelEightPastTableTakesLastEntry", 8, 2, 47, 47},
                    IndexCase{"LevelZeroPlaysAsLevelOne", 0, 0, 5, 5},
                    IndexCase{"NegativeLevelPlaysAsLevelOne", -3, 2, 5, 6},
                    IndexCase{"LevelNinePlaysAsLevelEight", 9, 2, 47, 47},
                    IndexCase{"HugeLevelPlaysAsLevelEight", 1 << 30, 0, 47, 47}),
    RowName{});

// --- Base value and its reduction --------------------------------------------

struct NumbersCase {
    const char* name;
    int level;
    int32_t index;     // drawn uniformly
    int32_t baseDraw;  // Random(60): G = 300 * (draw + 1)
    // The rate is kept in sixths of a percent, so 33 1/3 % is 200. The value is P6 * G / 600,
    // which is why W600, the value times 600, is a whole number.
    int32_t p6, g, w600;
};

class NumbersTest : public testing::TestWithParam<NumbersCase> {};

TEST_P(NumbersTest, ReducesBaseAndValueTogether) {
    const NumbersCase& c = GetParam();
    // Kind 0 makes the draw itself the index, so a row names its table entry directly. The level
    // is not clamped here: rows need a level from 1 to 8 and an index below 6 * level.
    ScriptedRandom random(FailOnStrayDraw, {{3, 0}, {6 * c.level, c.index}, {60, c.baseDraw}});
    Problem problem;
    GenerateNumbers(problem, c.level, random);
    EXPECT_EQ(problem.P6, c.p6);
    EXPECT_EQ(problem.G, c.g);
    EXPECT_EQ(problem.W600, c.w600);
    // Holds only if base and value were divided by the same factor while the rate stayed as drawn.
    EXPECT_EQ(problem.W600, problem.P6 * problem.G);
    EXPECT_EQ(random.Remaining(), 0u);
}

// 10 % of 900 is 90; both lose a factor of 10, so G = 90 and W600 = 60 * 90 = 5400, that is 9. 33
// 1/3 % of 300 is 100; both are divided by 50 to 6 and 2, which still share a 2, so the reduction
// does not go down to lowest terms.
INSTANTIATE_TEST_SUITE_P(
    Draws, NumbersTest,
    testing::Values(NumbersCase{"TenPercentOf900_ByTen", 1, 2, 2, 60, 90, 5400},
                    NumbersCase{"FiftyPercentOf300_ByFiftyToSix", 1, 4, 0, 300, 6, 1800},
                    NumbersCase{"OnePercentOf300_NothingShared", 1, 0, 0, 6, 300, 1800},
                    NumbersCase{"ThirdOf300_ToSixAndTwo", 6, 32, 0, 200, 6, 1200},
                    NumbersCase{"EighthOf300_FractionalValueKeepsBase", 7, 36, 0, 75, 300, 22500},
                    NumbersCase{"EighthOf11100_NothingShared", 7, 36, 36, 75, 11100, 832500},
                    NumbersCase{"EighthOf18000_ByFifty", 7, 36, 59, 75, 360, 27000},
                    NumbersCase{"LargestProduct_TenTimesOf18000", 5, 29, 59, 6000, 360, 2160000}),
    RowName{});

// --- Units --------------------------------------------------------------------

struct UnitCase {
    const char* name;
    int32_t g;
    int32_t draw;
    int32_t listSize;
    const char* unit;
};

class UnitTest : public testing::TestWithParam<UnitCase> {};

TEST_P(UnitTest, DrawsFromTheListTheBaseSelects) {
    const UnitCase& c = GetParam();
    ScriptedRandom random(FailOnStrayDraw, {{c.listSize, c.draw}});
    Problem problem;
    // PickUnit chooses its list by the base, so G has to be set first. The range it then asks for
    // shows which list it took.
    problem.G = c.g;
    PickUnit(problem, random);
    EXPECT_EQ(problem.UnitText, c.unit);
    EXPECT_EQ(random.Remaining(), 0u);
}

// Each limit belongs to the list below it: 2000 still draws from nine units and 2001 from six,
// 10000 from six and 10001 from three.
INSTANTIATE_TEST_SUITE_P(Draws, UnitTest,
                         testing::Values(UnitCase{"Small_FirstIsGram", 6, 0, 9, " g"},
                                         UnitCase{"Small_SquareMetre", 6, 5, 9, " m²"},
                                         UnitCase{"Small_CubicMetre", 90, 6, 9, " m³"},
                                         UnitCase{"Small_UpTo2000_LastIsEuro", 2000, 8, 9, " €"},
                                         UnitCase{"Medium_From2001_FirstIsTonne", 2001, 0, 6, " t"},
                                         UnitCase{"Medium_SquareMetre", 3000, 3, 6, " m²"},
                                         UnitCase{"Medium_UpTo10000_LastIsEuro", 10000, 5, 6, " €"},
                                         UnitCase{"Large_From10001_Tonne", 10001, 0, 3, " t"},
                                         UnitCase{"Large_SwissFranc", 18000, 2, 3, " SFr"},
                                         UnitCase{"EmptyTask_DrawsFromSmall", 0, 1, 9, " kg"}),
                         RowName{});

// --- Question texts -----------------------------------------------------------

struct QuestionCase {
    const char* name;
    ProblemKind kind;
    int32_t variant;
    const char* question;
    // For a rate this is a bare %; for the other kinds it is the unit with its leading blank, as
    // in UnitText.
    const char* expectedUnit;
};

class QuestionTest : public testing::TestWithParam<QuestionCase> {};

// 10 % of 90 kg is 9 kg; the unit draw 1 picks " kg".
TEST_P(QuestionTest, BuildsTheWordingExactly) {
    const QuestionCase& c = GetParam();
    const int32_t variants = c.kind == ProblemKind::Prozentwert ? 2 : 3;
    // The unit is drawn before the wording, and G = 90 selects the nine-unit list.
    ScriptedRandom random(FailOnStrayDraw, {{9, 1}, {variants, c.variant}});
    Problem problem;
    problem.P6 = 60;
    problem.G = 90;
    problem.W600 = 5400;
    problem.Kind = c.kind;
    AskQuestion(problem, random);
    EXPECT_EQ(problem.QuestionText, c.question);
    EXPECT_EQ(problem.ExpectedUnit, c.expectedUnit);
    EXPECT_EQ(problem.UnitText, " kg");
    EXPECT_EQ(random.Remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Wordings, QuestionTest,
    testing::Values(
        QuestionCase{"Rate0", ProblemKind::Prozentsatz, 0,
                     "Wie viel Prozent sind 9 kg von  90 kg ?", "%"},
        QuestionCase{"Rate1", ProblemKind::Prozentsatz, 1,
                     "Wie viel Prozent von 90 kg sind  9 kg ?", "%"},
        QuestionCase{"Rate2", ProblemKind::Prozentsatz, 2, "9 kg von 90 kg sind ... % :", "%"},
        QuestionCase{"Value0", ProblemKind::Prozentwert, 0, "Wie viel sind 10 % von  90 kg ?",
                     " kg"},
        QuestionCase{"Value1", ProblemKind::Prozentwert, 1, "10 % von  90 kg sind ... :", " kg"},
        QuestionCase{"Base0", ProblemKind::Grundwert, 0, "Von wie viel kg sind  9 kg  10 % ?",
                     " kg"},
        QuestionCase{"Base1", ProblemKind::Grundwert, 1, "Von wie viel kg sind  10 %  9 kg ?",
                     " kg"},
        QuestionCase{"Base2", ProblemKind::Grundwert, 2, "9 kg sind  10 % von ... :", " kg"}),
    RowName{});

TEST(QuestionFractionTest, WritesMixedNumbers) {
    ScriptedRandom random(FailOnStrayDraw, {{9, 5}, {3, 0}});
    Problem problem;
    problem.P6 = 75;  // 12 1/2 %
    problem.G = 300;
    problem.W600 = 22500;  // 37 1/2
    AskBase(problem, random);
    EXPECT_EQ(problem.QuestionText, "Von wie viel m² sind  37 1/2 m²  12 1/2 % ?");
}

// --- A source that breaks its promise -----------------------------------------

struct BrokenCase {
    const char* name;
    int32_t value;  // returned for every draw
};

class BrokenSourceTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenSourceTest, NeverLeavesATable) {
    class Constant final : public RandomSource {
    public:
        explicit Constant(int32_t value) : value_(value) {}
        int32_t Random(int32_t) override { return value_; }

    private:
        int32_t value_;
    } random(GetParam().value);
    for (int level = 1; level <= 8; ++level) {
        Problem problem;
        GenerateNumbers(problem, level, random);
        EXPECT_NE(std::find(PercentTable.begin(), PercentTable.end(), problem.P6),
                  PercentTable.end());
        // The limits are those of regular draws: 300 divided by 50 gives 6, and 300 * 60 left
        // undivided gives 18000.
        EXPECT_GE(problem.G, 6);
        EXPECT_LE(problem.G, 18000);
        AskBase(problem, random);
        EXPECT_FALSE(problem.UnitText.empty());
        EXPECT_FALSE(problem.QuestionText.empty());
    }
}

// 60 is one past the end for Random(60) and further out for the smaller ranges. The two INT32
// extremes would overflow if they were scaled before being brought into range.
INSTANTIATE_TEST_SUITE_P(OutOfRange, BrokenSourceTest,
                         testing::Values(BrokenCase{"MinusOne", -1},
                                         BrokenCase{"Lowest", INT32_MIN},
                                         BrokenCase{"EqualToN", 60},
                                         BrokenCase{"Highest", INT32_MAX}),
                         RowName{});

}  // namespace
}  // namespace drill
