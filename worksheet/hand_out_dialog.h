#pragma once

#include <optional>

#include "worksheet/assignment_file.h"

class QWidget;

namespace worksheet {

// Asks the teacher for an assignment's title (empty: made from the order) and
// the folder its pupils' work goes to, "Abgaben" beside the file unless told
// otherwise; nothing when the teacher cancels.
std::optional<HandOut> AskHandOut(QWidget* parent);

}  // namespace worksheet
