#include "worksheet/print_failure.h"

#include <QDir>
#include <QPrinter>

namespace worksheet {

// Qt says no more than that the printer did not begin; what it was to print
// to is what the teacher can check.
QString WhyNotPrinted(const QPrinter& printer) {
    if (const QString file = printer.outputFileName(); !file.isEmpty())
        return QStringLiteral("Die Datei „%1“ lässt sich nicht schreiben.")
            .arg(QDir::toNativeSeparators(file));
    if (printer.printerName().isEmpty()) return QStringLiteral("Es ist kein Drucker eingerichtet.");
    return QStringLiteral("Der Drucker „%1“ nimmt den Auftrag nicht an.")
        .arg(printer.printerName());
}

}  // namespace worksheet
