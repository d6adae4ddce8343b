/*
 * Runs poppler's command-line tools on a PDF and cuts what they print into lists of pages or
 * fonts. Both readers go through one helper that turns a failed run into empty text, and so into
 * an empty list. Flattening is left to the caller, since it would remove the line breaks.
 */
#include "tests/worksheet/pdf_text.h"

#include <QProcess>
#include <QRegularExpression>

namespace worksheet::test {
namespace {

QString Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // waitForFinished is also false when the program could not start, so a missing tool ends here,
    // as does one still running after 60 seconds.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

QStringList PdfPages(const QString& path) {
    const QString text =
        Output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                             QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    // pdftotext ends every page with a form feed.
    QStringList pages = text.split(QLatin1Char('\f'));
    // "a\fb\f" splits into "a", "b" and an empty rest, which is dropped. Empty output splits into
    // one empty piece and so becomes an empty list.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

QStringList PdfFonts(const QString& path) {
    QStringList lines = Output(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'));
    // Below the two lines of heading.
    return lines.size() > 2 ? lines.mid(2).filter(QRegularExpression(QStringLiteral("\\S")))
                            : QStringList();
}

QString Flattened(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return QString(text).replace(blanks, QStringLiteral(" ")).trimmed();
}

}  // namespace worksheet::test
