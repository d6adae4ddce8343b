#include "drill/random.h"

#include <chrono>

namespace drill {

// The engine keeps only the low 32 bits of any seed, so the clock's count loses
// nothing it would have used.
ClockRandom::ClockRandom()
    : SeededRandom(
          static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

int32_t SeededRandom::Random(int32_t n) {
    if (n <= 0) {
        return 0;
    }
    return std::uniform_int_distribution<int32_t>(0, n - 1)(engine_);
}

}  // namespace drill
