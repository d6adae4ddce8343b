#pragma once

#include <cstdint>
#include <string>

namespace drill {

// Greatest common divisor, except that a zero second argument yields 1, so that
// dividing by the result is always safe.
int32_t Gcd(int32_t a, int32_t b);

// "q r/d" in lowest terms, or "q" alone when the value is a multiple of the
// denominator; the whole part is written also when it is 0 ("0 1/2").
std::string FormatMixed(int32_t value, uint16_t denominator);

}  // namespace drill
