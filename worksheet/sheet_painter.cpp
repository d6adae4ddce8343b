/*
 * Lays out the whole sheet for the device first, then paints it page after page with one painter,
 * lines before texts.
 */
#include "worksheet/sheet_painter.h"

#include <QMarginsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include "language/paper.h"
#include "worksheet/sheet_layout.h"

namespace worksheet {
namespace {

void PaintPage(QPainter& painter, const Page& page) {
    // Width 0 makes a cosmetic pen, one device pixel wide at any scale.
    painter.setPen(QPen(Qt::black, 0));
    for (const QLineF& line : page.Lines) {
        painter.drawLine(line);
    }
    for (const PlacedText& text : page.Texts) {
        painter.setPen(text.Faint ? Qt::darkGray : Qt::black);
        painter.setFont(text.Font);
        painter.drawText(text.Box, text.Flags, text.Text);
    }
}

}  // namespace

QPageLayout SheetPageLayout() {
    return QPageLayout(language::UsersPaper(), QPageLayout::Portrait, QMarginsF(20, 15, 20, 12),
                       QPageLayout::Millimeter);
}

bool PaintSheet(QPagedPaintDevice& device, const Sheet& sheet) {
    const std::vector<Page> pages = LayOutSheet(sheet, device);
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    for (size_t index = 0; index < pages.size(); ++index) {
        // The device starts on its first page, so newPage() comes only between pages: three pages
        // take two calls, and a further one would add a blank page.
        if (index > 0 && !device.newPage()) {
            return false;
        }
        PaintPage(painter, pages[index]);
    }
    return painter.end();
}

}  // namespace worksheet
