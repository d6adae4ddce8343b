#pragma once

#include <cstdint>
#include <vector>

#include "drill/worksheet.h"

namespace worksheet {

// What a teacher orders: the tasks, the seed they are drawn from, and whether
// the solutions follow.
struct SheetOrder {
    drill::SheetRequest Request;
    uint32_t Seed = 0;
    bool WithSolutions = true;
};

struct Sheet {
    SheetOrder Order;
    std::vector<drill::SheetTask> Tasks;
};

// The sheet of an order that has no fault: the same order, the same sheet.
Sheet MakeSheet(const SheetOrder& order);

// A seed from the clock, for an order that names none.
uint32_t FreshSeed();

}  // namespace worksheet
