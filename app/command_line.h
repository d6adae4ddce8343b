#pragma once

#include <functional>
#include <variant>

#include <QStringList>

#include "window/game_entry.h"

namespace app {

// Answers what the command line asks besides the game: help, the version,
// deleting the learning record, or a one-line error for anything else, an
// assignment file that cannot be played among them. Returns the exit status
// when it has answered, what the game is asked when it is to start (without
// the module files). `arguments` must no longer hold Qt's own options. A
// refused assignment is told on standard error and, where given, by
// `tellRefusal` too: a file opened from a desktop has no terminal to read.
std::variant<int, window::GameRequest> AnswerCommandLine(
    const QStringList& arguments, const std::function<void(const QString&)>& tellRefusal = {});

}  // namespace app
