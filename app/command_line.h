#pragma once

#include <variant>

#include <QStringList>

#include "record/switch.h"

namespace app {

// Answers what the command line asks besides the game: help, the version,
// deleting the learning record, or a one-line error for anything else. Returns
// the exit status when it has answered, what it asks of the learning record
// when the game is to start. `arguments` must no longer hold Qt's own options.
std::variant<int, record::RecordFlag> AnswerCommandLine(const QStringList& arguments);

}  // namespace app
