#pragma once

#include <QString>

#include "window/mode_module.h"

namespace window {

// Loads the mode module `name` (the worksheet's, the evaluation's) from where
// the program is installed, or from beside the executable in the build tree,
// and runs its mode. When the module cannot be loaded, says why on standard
// error and returns 1.
int RunModeModule(const QString& name, int& argc, char* argv[], bool hasDisplay);

}  // namespace window
