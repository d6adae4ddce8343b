#pragma once

#include <QCoreApplication>

namespace reading {

// What the reading says of a file (why it was left out, what is odd about it)
// is German in the code; the program's translations give it in the user's
// language.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Reading)
};

}  // namespace reading
