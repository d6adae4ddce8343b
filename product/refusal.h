#pragma once

#include <cstdio>

#include <QCoreApplication>
#include <QString>

#include "product/facts.h"

namespace product {

// The exit status of a command line the program does not take.
inline constexpr int UsageError = 2;

// Says in one line on standard error why the command line is refused and where
// to read how it goes. Returns UsageError.
inline int RefuseCommandLine(const QString& reason) {
    const QString line =
        QCoreApplication::translate("CommandLine", "%1: %2 Mehr dazu: '%1 --help'.")
            .arg(QStringLiteral(PRODUCT_PROGRAM), reason);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    return UsageError;
}

}  // namespace product
