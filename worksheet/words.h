#pragma once

#include <QCoreApplication>

namespace worksheet {

// The worksheet's texts are German in the code; the program's translations
// give them in the user's language, on paper as in the messages.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(worksheet)
};

}  // namespace worksheet
