#pragma once

#include <cstdio>

#include <QString>

#include "product/facts.h"

namespace product {

// The exit status of a command line the program does not take.
inline constexpr int UsageError = 2;

// Says in one line on standard error why the command line is refused and where
// to read how it goes. Returns UsageError.
inline int RefuseCommandLine(const QString& reason) {
    std::fprintf(stderr, PRODUCT_PROGRAM ": %s Try '" PRODUCT_PROGRAM " --help'.\n",
                 reason.toLocal8Bit().constData());
    return UsageError;
}

}  // namespace product
