#pragma once

#include <QString>
#include <QStringList>

namespace app {

// Loads the mode module `name` (the worksheet's, the evaluation's) from where
// the program is installed, or from beside the executable in the build tree,
// and runs its mode. When the module cannot be loaded, says why on standard
// error and returns 1.
int RunModeModule(const QString& name, int& argc, char* argv[], bool hasDisplay);

// Where the module `name` may lie, the installed place first: for the modes,
// and for any part of the program loaded only when it is asked for.
QStringList ModuleFiles(const QString& name);

}  // namespace app
