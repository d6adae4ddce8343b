#pragma once

#include <QCoreApplication>

namespace app {

// The shell's texts (its help, its refusals of the command line and of an
// assignment to play) are German in the code; the program's translations give
// them in the user's language.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(App)
};

}  // namespace app
