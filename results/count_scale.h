#pragma once

#include <cstdint>

namespace results {

// An axis of counts: from 0 to Top in steps of whole numbers (1, 2, 5, 10,
// 20, …), so that every tick is a count a teacher can read.
struct CountScale {
    int64_t Top = 1;
    int TickCount = 2;  // the ticks at 0 and at Top included
};

// The scale for counts up to `largest`, with at most a handful of steps.
CountScale ScaleForCounts(int64_t largest);

}  // namespace results
