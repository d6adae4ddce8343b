// The level at the boundaries of the rule as the help text tells it: each
// surplus of 3 more successes than failures is one level up, the first step at
// 6, and failures take the level down again; the subtitle names the level.
#include <gtest/gtest.h>

#include <string>

#include "tests/drill/game_fixture.h"
#include "tests/drill/row_name.h"
#include "tests/support/level_rule.h"
#include "tests/support/shown_texts.h"

namespace drill {
namespace {

struct LevelCase {
    std::string name;
    int successes;  // right first tries, played first
    int failures;   // wrong answers, played after them
    int level;
};

const LevelCase LevelCases[] = {
    {"FiveAheadIsStillTheFirst", 5, 0, 1},
    {"SixAheadIsTheFirstStep", 6, 0, 2},
    {"EightAheadStaysOnTheSecond", 8, 0, 2},
    {"NineAheadIsTheThird", 9, 0, 3},
    {"TwentySixAheadIsTheEighth", 26, 0, 8},
    {"TwentySevenAheadIsTheLast", 27, 0, 9},
    {"FailuresCountAgainstSuccesses", 8, 2, 2},
    {"AFailureBelowAStepTakesTheLevelBack", 9, 1, 2},
    {"FailuresDownToFiveAheadReturnToTheFirst", 7, 2, 1},
    {"MoreFailuresThanSuccessesIsTheFirst", 2, 5, 1},
    {"FailuresTakeTheEighthDownToTheSeventh", 26, 3, 7},
};

class LevelRuleTest : public test::GameFixture, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelRuleTest, GameIsAtTheLevelTheRuleGives) {
    const LevelCase& row = GetParam();
    PlayRightTasks(row.successes);
    for (int failure = 0; failure < row.failures; ++failure) {
        StartTask();
        AnswerWrong();
    }
    EXPECT_EQ(State().Level, row.level);
    EXPECT_EQ(display.TextOf(Element::Titel2L), test::Subtitle(row.level));
}

// The soak's model of the game takes its levels from this statement of the rule.
TEST_P(LevelRuleTest, StatedRuleGivesTheLevel) {
    const LevelCase& row = GetParam();
    EXPECT_EQ(test::LevelFor(row.successes, row.failures), row.level);
    // Nothing to play: the fixture's scripted draws stay unused.
}

INSTANTIATE_TEST_SUITE_P(HelpText, LevelRuleTest, ::testing::ValuesIn(LevelCases), RowName());

}  // namespace
}  // namespace drill
