#pragma once

#include <QFileInfo>
#include <QFunctionPointer>
#include <QLibrary>
#include <QString>
#include <QStringList>

namespace product {

// The function `symbol` of the first of `files` that exists and exports it;
// the module stays loaded for the rest of the run. For each file that exists
// but could not serve, `failures` gains the loader's reason after a blank.
// Null when none could; `failures` stays empty when none exists.
inline QFunctionPointer ResolveFromFirst(const QStringList& files, const char* symbol,
                                         QString& failures) {
    for (const QString& file : files) {
        if (!QFileInfo(file).isFile()) continue;
        QLibrary module(file);
        if (const QFunctionPointer function = module.resolve(symbol)) return function;
        failures += QLatin1Char(' ') + module.errorString();
    }
    return nullptr;
}

}  // namespace product
