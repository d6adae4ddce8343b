#include "worksheet/sheet.h"

#include <utility>

#include "drill/practice.h"
#include "drill/random.h"

namespace worksheet {

Sheet MakeSheet(const SheetOrder& order) {
    drill::SeededRandom random(order.Seed);
    const drill::PracticeAim aim = order.Practice ? order.Practice->Aim : drill::PracticeAim{};
    return {order, drill::DrawPractice(order.Request, aim, random)};
}

void AimAt(SheetOrder& order, PracticePlan plan) {
    order.Request.Level = plan.Level;
    order.Request.Kinds.assign(drill::AllKinds.begin(), drill::AllKinds.end());
    order.Practice = std::move(plan);
}

uint32_t FreshSeed() {
    // Short enough to be read off the sheet and typed again, many enough that
    // two classes rarely get the same sheet.
    constexpr int32_t Seeds = 999'999;
    drill::ClockRandom clock;
    return static_cast<uint32_t>(clock.Random(Seeds) + 1);
}

}  // namespace worksheet
