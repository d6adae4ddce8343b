#include "worksheet/sheet.h"

#include "drill/random.h"

namespace worksheet {

Sheet MakeSheet(const SheetOrder& order) {
    drill::SeededRandom random(order.Seed);
    return {order, drill::DrawSheet(order.Request, random)};
}

uint32_t FreshSeed() {
    // Short enough to be read off the sheet and typed again, many enough that
    // two classes rarely get the same sheet.
    constexpr int32_t Seeds = 999'999;
    drill::ClockRandom clock;
    return static_cast<uint32_t>(clock.Random(Seeds) + 1);
}

}  // namespace worksheet
