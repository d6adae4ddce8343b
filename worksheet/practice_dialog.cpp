/*
 * Aims an order with a fresh seed at the plan and runs the sheet dialog, returning once it closes.
 */
#include "worksheet/practice_dialog.h"

#include <utility>

#include "worksheet/sheet.h"
#include "worksheet/sheet_dialog.h"

namespace worksheet {

void OpenPracticeSheet(PracticePlan plan, QWidget* parent) {
    SheetOrder order;
    order.Seed = FreshSeed();
    AimAt(order, std::move(plan));
    SheetDialog dialog(order, false, parent);
    dialog.exec();
}

}  // namespace worksheet
