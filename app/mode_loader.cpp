#include "app/mode_loader.h"

#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/words.h"
#include "language/users_language.h"
#include "mode_contract/entry.h"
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
            product::ResolveFromFirst(ModuleFiles(name), mode_contract::ModeEntryName, failures)))
        return entry(argc, argv, hasDisplay, window::DressAsTheGame);
    // The mode would have made the application; the message needs one for its language.
    QCoreApplication application(argc, argv);
    language::SpeakTheUsersLanguage(application);
    const QString why = failures.isEmpty() ? Words::tr(" er ist nicht installiert") : failures;
    const QString message = Words::tr("%1: der Teil „%2“ des Programms ließ sich nicht laden:%3\n");
    std::fputs(message.arg(QStringLiteral(PRODUCT_PROGRAM), name, why).toLocal8Bit().constData(),
               stderr);
    return 1;
}

}  // namespace app
