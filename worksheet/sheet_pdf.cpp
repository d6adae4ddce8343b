/*
 * Paints the sheet through a PDF writer into a QSaveFile, which replaces the file at the path only
 * on commit().
 */
#include "worksheet/sheet_pdf.h"

#include <QPdfWriter>
#include <QSaveFile>

#include "product/facts.h"
#include "worksheet/sheet_painter.h"
#include "worksheet/words.h"

namespace worksheet {

QString WriteSheetPdf(const QString& path, const Sheet& sheet) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    {
        // The block destroys the writer before commit(), so that nothing more is written through
        // it once the file is renamed.
        QPdfWriter writer(&file);
        writer.setPageLayout(SheetPageLayout());
        writer.setTitle(Words::tr("Prozentrechnung – Arbeitsblatt"));
        writer.setCreator(QStringLiteral(PRODUCT_NAME " " PRODUCT_VERSION));
        if (!PaintSheet(writer, sheet)) {
            file.cancelWriting();
            return Words::tr("das PDF ließ sich nicht zeichnen");
        }
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}

}  // namespace worksheet
