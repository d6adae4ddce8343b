#pragma once

#include <variant>

#include <QString>

#include "worksheet/practice_plan.h"

namespace worksheet {

// The practice plan for what --for names: a learning record or a hand-in
// gives its pupil's, a folder its class's (every record and hand-in in it and
// its subfolders). Or why there is none, in a sentence.
std::variant<PracticePlan, QString> PlanFor(const QString& recordOrFolder);

}  // namespace worksheet
