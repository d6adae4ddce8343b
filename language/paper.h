#pragma once

#include <QPageSize>

// The paper a user prints on, from the country of the language the program
// speaks: US Letter where that is the usual paper, A4 everywhere else. A
// German user prints on A4, the German locale being Germany's.
namespace language {

QPageSize UsersPaper();

}  // namespace language
