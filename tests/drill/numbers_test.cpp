/*
 * Table-driven checks of Gcd and FormatMixed: each row carries the arguments and the expected
 * result, and one parameterised test per function compares the two. Both row types have a PrintTo
 * beside them in the unnamed namespace, where GoogleTest finds it by argument type, so a failure
 * shows the call instead of raw bytes.
 */
#include "drill/numbers.h"

#include <ostream>

#include <gtest/gtest.h>

namespace drill {
namespace {

struct GcdCase {
    int32_t a, b, expected;
};

void PrintTo(const GcdCase& row, std::ostream* out) {
    *out << "Gcd(" << row.a << ", " << row.b << ")";
}

class GcdTest : public testing::TestWithParam<GcdCase> {};

TEST_P(GcdTest, FollowsItsConvention) {
    EXPECT_EQ(Gcd(GetParam().a, GetParam().b), GetParam().expected);
}

// The last row is there because INT32_MIN % -1 overflows in C++, which some processors answer with
// a trap.
INSTANTIATE_TEST_SUITE_P(Cases, GcdTest,
                         testing::Values(GcdCase{0, 6, 6},  // zero first: the second
                                         GcdCase{6, 0, 1},  // zero second: 1, not a
                                         GcdCase{2, 6, 2}, GcdCase{90, 900, 90}, GcdCase{7, 13, 1},
                                         GcdCase{INT32_MIN, -1, 1}));  // no trap

struct MixedCase {
    int32_t value;
    uint16_t denominator;
    const char* expected;
};

void PrintTo(const MixedCase& row, std::ostream* out) {
    *out << "FormatMixed(" << row.value << ", " << row.denominator << ")";
}

class FormatMixedTest : public testing::TestWithParam<MixedCase> {};

TEST_P(FormatMixedTest, WritesLowestTerms) {
    EXPECT_EQ(FormatMixed(GetParam().value, GetParam().denominator), GetParam().expected);
}

// 200 over 6 is 33 with 2/6 left, which shortens to 33 1/3. Denominators 6 and 600 are the scales
// of P6 and W600 in a Problem.
INSTANTIATE_TEST_SUITE_P(Cases, FormatMixedTest,
                         testing::Values(MixedCase{200, 6, "33 1/3"}, MixedCase{75, 6, "12 1/2"},
                                         MixedCase{1800, 600, "3"},  // multiple: digits only
                                         MixedCase{90, 1, "90"},
                                         MixedCase{3, 6, "0 1/2"},  // whole part 0 written
                                         MixedCase{300, 600, "0 1/2"}, MixedCase{150, 600, "0 1/4"},
                                         MixedCase{100, 6, "16 2/3"}, MixedCase{0, 600, "0"}));

}  // namespace
}  // namespace drill
