#pragma once

#include <vector>

#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QString>

#include "worksheet/sheet.h"

class QPaintDevice;

namespace worksheet {

struct PlacedText {
    QRectF Box;
    QString Text;
    QFont Font;
    int Flags = 0;  // Qt::AlignmentFlag and Qt::TextFlag
    bool Faint = false;
};

// What one page shows, in the device's pixels from the top left corner of its
// printable area.
struct Page {
    std::vector<PlacedText> Texts;
    std::vector<QLineF> Lines;
};

// The sheet on the pages of `device` (a PDF writer or a printer whose page
// layout is SheetPageLayout()): the tasks, each whole on one page, then the
// solutions from a page of their own.
std::vector<Page> LayOutSheet(const Sheet& sheet, const QPaintDevice& device);

}  // namespace worksheet
