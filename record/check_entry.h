#pragma once

#include <string>

#include "drill/game.h"
#include "record/entries.h"

namespace record {

// The record of one check from the game's state after it and what the check
// found; the diagnosis of the answer is made here, for the record only.
CheckEntry DescribeCheck(const drill::DrillState& after, const drill::CheckOutcome& outcome,
                         int levelReached, double seconds, Time checkedAt);

}  // namespace record
