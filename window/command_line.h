#pragma once

#include <optional>

#include <QStringList>

namespace window {

// Answers what the command line asks besides the game: help, the version, or
// a one-line error for anything else. Returns the exit status when it has
// answered, nothing when the game is to start. `arguments` must no longer hold
// Qt's own options.
std::optional<int> AnswerCommandLine(const QStringList& arguments);

}  // namespace window
