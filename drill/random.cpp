#include "drill/random.h"

#include <chrono>

namespace drill {

ClockRandom::ClockRandom()
    : engine_(static_cast<std::mt19937::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())) {}

int32_t ClockRandom::Random(int32_t n) {
    if (n <= 0) {
        return 0;
    }
    return std::uniform_int_distribution<int32_t>(0, n - 1)(engine_);
}

}  // namespace drill
