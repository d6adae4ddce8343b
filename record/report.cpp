#include "record/report.h"

#include <cstdio>

#include "product/facts.h"

namespace record {

void Say(const QString& path, std::string_view what) {
    std::fprintf(stderr, PRODUCT_PROGRAM ": Lernprotokoll %s: %.*s\n", qUtf8Printable(path),
                 static_cast<int>(what.size()), what.data());
}

}  // namespace record
