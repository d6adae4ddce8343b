#include "worksheet/sheet_pdf.h"

#include <QPdfWriter>
#include <QSaveFile>

#include "product/facts.h"
#include "worksheet/sheet_painter.h"

namespace worksheet {

QString WriteSheetPdf(const QString& path, const Sheet& sheet) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(SheetPageLayout());
        writer.setTitle(QStringLiteral("Prozentrechnung – Arbeitsblatt"));
        writer.setCreator(QStringLiteral(PRODUCT_NAME " " PRODUCT_VERSION));
        if (!PaintSheet(writer, sheet)) {
            file.cancelWriting();
            return QStringLiteral("the PDF could not be painted");
        }
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}

}  // namespace worksheet
