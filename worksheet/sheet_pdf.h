#pragma once

#include <QString>

#include "worksheet/sheet.h"

namespace worksheet {

// Writes the sheet as a PDF file at `path`: beside it first, then renamed, so
// that a failure leaves no file, or the one that was there, and never half a
// sheet. Returns what went wrong, or an empty text.
QString WriteSheetPdf(const QString& path, const Sheet& sheet);

}  // namespace worksheet
