#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/drill/row_name.h"
#include "tests/drill/stray_draw.h"
#include "tests/support/random_sources.h"

namespace drill {
namespace {

using test::Draw;
using test::ScriptedRandom;

// The pinned games are only as strict as this source: a draw that strays from
// the script must fail the test, never pass quietly.
TEST(ScriptedRandom, ReturnsTheScriptInOrder) {
    ScriptedRandom random(test::FailOnStrayDraw, {{3, 2}, {60, 59}});
    EXPECT_EQ(random.Random(3), 2);
    EXPECT_EQ(random.Random(60), 59);
    EXPECT_EQ(random.Remaining(), 0u);
}

struct StrayCase {
    std::string name;
    std::vector<Draw> script;
    int32_t n;  // the one draw made
    std::string message;
};

class StrayDrawTest : public testing::TestWithParam<StrayCase> {};

TEST_P(StrayDrawTest, FailsTheTestAndReturnsZero) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedRandom random(test::FailOnStrayDraw, GetParam().script);
            EXPECT_EQ(random.Random(GetParam().n), 0);
        },
        GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Strays, StrayDrawTest,
    testing::Values(StrayCase{"DrawOfAnotherRange",
                              {{3, 2}},
                              5,
                              "asks Random(5) but the script expects Random(3) -> 2"},
                    StrayCase{"ScriptRunDry", {}, 9, "has run dry"},
                    StrayCase{"ScriptedValueOutsideTheRange", {{3, 3}}, 3, "out of range"}),
    RowName{});

}  // namespace
}  // namespace drill
