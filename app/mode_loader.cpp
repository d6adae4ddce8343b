#include "app/mode_loader.h"

#include <cstdio>

#include <QDir>
#include <QFileInfo>

#include "app/mode_contract.h"
#include "product/facts.h"
#include "product/module_symbol.h"
#include "window/game_entry.h"

namespace app {
namespace {

// Set by the build from its install layout, e.g. "../lib/<program>".
const QString InstalledFromExecutable = QStringLiteral(TALMIRON_MODULES_FROM_EXECUTABLE);

// No application exists yet to say where the executable lies.
QString ExecutableFolder() {
    return QFileInfo(QStringLiteral("/proc/self/exe"))
        .canonicalFilePath()
        .section(QLatin1Char('/'), 0, -2);
}

}  // namespace

QStringList ModuleFiles(const QString& name) {
    const QString folder = ExecutableFolder();
    const QString file = name + QStringLiteral(".so");
    return {QDir::cleanPath(folder + QLatin1Char('/') + InstalledFromExecutable + QLatin1Char('/') +
                            file),
            QDir::cleanPath(folder + QLatin1Char('/') + file)};
}

int RunModeModule(const QString& name, int& argc, char* argv[], bool hasDisplay) {
    QString failures;
    if (const auto entry = reinterpret_cast<decltype(&RunMode)>(
            product::ResolveFromFirst(ModuleFiles(name), ModeEntryName, failures)))
        return entry(argc, argv, hasDisplay, window::DressAsTheGame);
    std::fprintf(stderr, PRODUCT_PROGRAM ": the %s part of the program could not be loaded:%s\n",
                 name.toLocal8Bit().constData(),
                 failures.isEmpty() ? " it is not installed" : failures.toLocal8Bit().constData());
    return 1;
}

}  // namespace app
