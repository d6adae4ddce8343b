#include "worksheet/sheet_program.h"

#include <cstdio>

#include "product/facts.h"
#include "product/refusal.h"
#include "worksheet/sheet_dialog.h"
#include "worksheet/sheet_pdf.h"

namespace worksheet {

int WriteSheetFile(const QString& path, const SheetOrder& order) {
    const QString fault = WriteSheetPdf(path, MakeSheet(order));
    if (fault.isEmpty()) {
        return 0;
    }
    // The file named is part of what the user typed: a folder that cannot be
    // written is as wrong as a level the game never draws at.
    std::fprintf(stderr, PRODUCT_PROGRAM ": cannot write the worksheet to '%s': %s\n",
                 path.toLocal8Bit().constData(), fault.toLocal8Bit().constData());
    return product::UsageError;
}

int RunSheetDialog(const SheetOrder& order, bool seedFixed) {
    SheetDialog dialog(order, seedFixed);
    dialog.exec();
    return 0;
}

}  // namespace worksheet
