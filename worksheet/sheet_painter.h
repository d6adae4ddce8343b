#pragma once

#include <QPageLayout>

#include "worksheet/sheet.h"

class QPagedPaintDevice;

namespace worksheet {

// The user's paper, A4 or US Letter, upright, with margins that any printer
// can print.
QPageLayout SheetPageLayout();

// Paints the sheet, page after page, on a PDF writer or a printer whose page
// layout is SheetPageLayout() and on which nothing has been painted yet.
// False when the device cannot be painted on.
bool PaintSheet(QPagedPaintDevice& device, const Sheet& sheet);

}  // namespace worksheet
