#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/drill/stray_draw.h"
#include "tests/support/random_sources.h"

namespace drill {
namespace {

using test::ScriptedRandom;

// The pinned games are only as strict as this source: a draw that strays from
// the script must fail the test, never pass quietly.
TEST(ScriptedRandom, ReturnsTheScriptInOrder) {
    ScriptedRandom random(test::FailOnStrayDraw, {{3, 2}, {60, 59}});
    EXPECT_EQ(random.Random(3), 2);
    EXPECT_EQ(random.Random(60), 59);
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST(ScriptedRandom, FailsOnADrawOfAnotherRange) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedRandom random(test::FailOnStrayDraw, {{3, 2}});
            EXPECT_EQ(random.Random(5), 0);
        },
        "asks Random(5) but the script expects Random(3) -> 2");
}

TEST(ScriptedRandom, FailsWhenTheScriptRunsDry) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedRandom random(test::FailOnStrayDraw);
            EXPECT_EQ(random.Random(9), 0);
        },
        "has run dry");
}

TEST(ScriptedRandom, FailsOnAScriptedValueOutsideTheRange) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedRandom random(test::FailOnStrayDraw, {{3, 3}});
            EXPECT_EQ(random.Random(3), 0);
        },
        "out of range");
}

// Where no test framework runs, as in the fuzzing build, a stray draw stops
// the run instead of passing quietly.
TEST(ScriptedRandomDeathTest, AbortsOnAStrayDrawWithoutATestFramework) {
    EXPECT_DEATH(
        {
            ScriptedRandom random(test::AbortOnStrayDraw, {{3, 2}});
            random.Random(5);
        },
        "stray draw: draw #0 asks Random\\(5\\)");
}

}  // namespace
}  // namespace drill
