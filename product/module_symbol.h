#pragma once

#include <QFunctionPointer>
#include <QString>
#include <QStringList>

namespace product {

// The function `symbol` of the first of `files` that exists, belongs to this
// build (product/module_stamp.h) and exports it; the module stays loaded for
// the rest of the run. A module of another build is refused before anything
// in it is resolved. For each file that exists but could not serve,
// `failures` gains the reason after a blank. Null when none could; `failures`
// stays empty when none exists.
QFunctionPointer ResolveFromFirst(const QStringList& files, const char* symbol, QString& failures);

}  // namespace product
