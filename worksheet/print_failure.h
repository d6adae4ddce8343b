#pragma once

#include <QString>

class QPrinter;

namespace worksheet {

// Why the sheet did not reach `printer`, in words a teacher can act on; for a
// printer on which painting failed.
QString WhyNotPrinted(const QPrinter& printer);

}  // namespace worksheet
