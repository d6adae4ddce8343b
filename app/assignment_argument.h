#pragma once

#include <variant>

#include <QString>

#include "window/game_entry.h"

namespace app {

// The assignment file named on the command line, read and checked, or why it
// cannot be played, in a sentence that names the file. It is untrusted input:
// only a regular file of at most drill::MaxAssignmentBytes is read at all.
std::variant<window::AssignmentToPlay, QString> LoadAssignment(const QString& path);

}  // namespace app
