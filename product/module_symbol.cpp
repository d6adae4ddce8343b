/*
 * Looks through candidate libraries in order for one function. Each must load and show the stamp
 * of this build before the function itself is looked up; a candidate that fails adds its reason to
 * the text, and the search goes on.
 */
#include "product/module_symbol.h"

#include <cstring>

#include <QFileInfo>
#include <QLibrary>

#include "product/build_stamp.h"
#include "product/module_stamp.h"

namespace product {
namespace {

// Why `module` is not of this build, or nothing when it is.
QString ForeignBuild(QLibrary& module) {
    // resolve() gives the symbol's address. The stamp is an array, so that address already is its
    // first character and needs no further dereference.
    const auto* stamp = reinterpret_cast<const char*>(module.resolve(ModuleStampName));
    if (stamp == nullptr)
        return QStringLiteral("%1 carries no build stamp, unlike this program (%2)")
            .arg(module.fileName(), QStringLiteral(PRODUCT_BUILD_STAMP));
    if (std::strcmp(stamp, PRODUCT_BUILD_STAMP) != 0)
        return QStringLiteral("%1 belongs to another build (%2) than this program (%3)")
            .arg(module.fileName(), QString::fromUtf8(stamp), QStringLiteral(PRODUCT_BUILD_STAMP));
    return {};
}

}  // namespace

QFunctionPointer ResolveFromFirst(const QStringList& files, const char* symbol, QString& failures) {
    for (const QString& file : files) {
        if (!QFileInfo(file).isFile()) continue;
        QLibrary module(file);
        if (!module.load()) {
            failures += QLatin1Char(' ') + module.errorString();
            continue;
        }
        if (const QString foreign = ForeignBuild(module); !foreign.isEmpty()) {
            // The reason is a QString with its own copy of the stamp, so it outlives the unload
            // that follows.
            failures += QLatin1Char(' ') + foreign;
            module.unload();
            continue;
        }
        // QLibrary's destructor does not unload, so the pointer stays valid after `module` goes
        // out of scope.
        if (const QFunctionPointer function = module.resolve(symbol)) return function;
        failures += QLatin1Char(' ') + module.errorString();
    }
    return nullptr;
}

}  // namespace product
