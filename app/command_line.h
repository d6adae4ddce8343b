#pragma once

#include <variant>

#include <QStringList>

#include "window/game_entry.h"

namespace app {

// Answers what the command line asks besides the game: help, the version,
// deleting the learning record, or a one-line error for anything else, an
// assignment file that cannot be played among them. Returns the exit status
// when it has answered, what the game is asked when it is to start (without
// the module files). `arguments` must no longer hold Qt's own options.
std::variant<int, window::GameRequest> AnswerCommandLine(const QStringList& arguments);

}  // namespace app
