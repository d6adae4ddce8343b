/*
 * Reduces fractions and writes them as mixed numbers, with Gcd supplying the divisor that
 * FormatMixed cancels.
 */
#include "drill/numbers.h"

namespace drill {

int32_t Gcd(int32_t a, int32_t b) {
    if (b == 0) {
        return 1;
    }
    // 64-bit, so that INT32_MIN % -1 cannot trap.
    int64_t x = a;
    int64_t y = b;
    while (y != 0) {
        const int64_t r = x % y;
        x = y;
        y = r;
    }
    return static_cast<int32_t>(x < 0 ? -x : x);
}

std::string FormatMixed(int32_t value, uint16_t denominator) {
    const int32_t den = denominator == 0 ? 1 : denominator;
    const int32_t whole = value / den;
    const int32_t rest = value % den;
    std::string text = std::to_string(whole);
    if (rest == 0) {
        return text;
    }
    // 225 over 6 leaves whole 37 and rest 3; the common divisor 3 turns 3/6 into 1/2, hence "37
    // 1/2".
    const int32_t common = Gcd(rest, den);
    return text + " " + std::to_string(rest / common) + "/" + std::to_string(den / common);
}

}  // namespace drill
