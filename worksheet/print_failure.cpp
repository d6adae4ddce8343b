#include "worksheet/print_failure.h"

#include <QDir>
#include <QPrinter>

#include "worksheet/words.h"

namespace worksheet {

// Qt says no more than that the printer did not begin; what it was to print
// to is what the teacher can check.
QString WhyNotPrinted(const QPrinter& printer) {
    if (const QString file = printer.outputFileName(); !file.isEmpty())
        return Words::tr("Die Datei „%1“ lässt sich nicht schreiben.")
            .arg(QDir::toNativeSeparators(file));
    if (printer.printerName().isEmpty()) return Words::tr("Es ist kein Drucker eingerichtet.");
    return Words::tr("Der Drucker „%1“ nimmt den Auftrag nicht an.").arg(printer.printerName());
}

}  // namespace worksheet
