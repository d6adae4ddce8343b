#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "drill/worksheet.h"
#include "worksheet/practice_plan.h"

namespace worksheet {

// What a teacher orders: the tasks, the seed they are drawn from, and whether
// the solutions follow; for a practice sheet, also whom it is for and what it
// trains, its level being the request's.
struct SheetOrder {
    drill::SheetRequest Request;
    uint32_t Seed = 0;
    bool WithSolutions = true;
    std::optional<PracticePlan> Practice;
};

struct Sheet {
    SheetOrder Order;
    std::vector<drill::SheetTask> Tasks;
};

// The sheet of an order that has no fault: the same order, the same sheet.
Sheet MakeSheet(const SheetOrder& order);

// Turns the order into the plan's practice sheet, at the plan's level.
void AimAt(SheetOrder& order, PracticePlan plan);

// A seed from the clock, for an order that names none.
uint32_t FreshSeed();

}  // namespace worksheet
