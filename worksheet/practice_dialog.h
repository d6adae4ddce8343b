#pragma once

#include "worksheet/practice_plan.h"

class QWidget;

namespace worksheet {

// Opens the worksheet dialog on the plan's practice sheet, over `parent`,
// until it is closed: from it the preview, printing, the PDF and the
// assignment. Each preview draws fresh numbers for the same aim.
void OpenPracticeSheet(PracticePlan plan, QWidget* parent);

}  // namespace worksheet
