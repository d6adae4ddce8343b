/*
 * Prints one translated line to standard error, as UTF-8.
 */
#include "record/report.h"

#include <cstdio>

#include "product/facts.h"
#include "record/words.h"

namespace record {

void PrintToStderr(const QString& path, std::string_view what) {
    // One call fills all three places, so a "%3" inside the path stays text.
    const QString line = Words::tr("%1: Lernprotokoll %2: %3")
                             .arg(QStringLiteral(PRODUCT_PROGRAM), path,
                                  QString::fromUtf8(what.data(), qsizetype(what.size())));
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

}  // namespace record
