#include "results/count_scale.h"

#include <array>

namespace results {

CountScale ScaleForCounts(int64_t largest) {
    constexpr int64_t MostSteps = 8;
    // No record holds more; the cap keeps the arithmetic below in range.
    constexpr int64_t Largest = 1'000'000'000'000;
    largest = largest < 1 ? 1 : largest > Largest ? Largest : largest;
    int64_t step = 1;
    // 1, 2, 5, 10, 20, 50, …: the step grows until the steps are few.
    for (int64_t power = 1;; power *= 10)
        for (const int64_t factor : std::array<int64_t, 3>{1, 2, 5}) {
            step = factor * power;
            const int64_t steps = (largest - 1) / step + 1;
            if (steps <= MostSteps) return {steps * step, static_cast<int>(steps + 1)};
        }
}

}  // namespace results
