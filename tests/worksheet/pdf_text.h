#pragma once

#include <QString>
#include <QStringList>

// What a PDF reader finds in a PDF file, through poppler's tools.
namespace worksheet::test {

// The text of each page, as pdftotext reads it keeping the lines as they
// stand on the paper; empty when it cannot.
QStringList PdfPages(const QString& path);

// The fonts as pdffonts lists them: one line per font, empty when it cannot.
QStringList PdfFonts(const QString& path);

// Runs of blanks and line breaks as one blank: the paper wraps lines and the
// reader spaces words its own way.
QString Flattened(const QString& text);

}  // namespace worksheet::test
