#pragma once

#include <variant>

#include <QStringList>

#include "record/switch.h"

namespace window {

// What the command line asks of the game it starts.
struct GameRequest {
    record::RecordFlag Record = record::RecordFlag::None;
};

// Answers what the command line asks besides the game: help, the version,
// deleting the learning record, or a one-line error for anything else. Returns
// the exit status when it has answered, what the game is asked when it is to
// start. `arguments` must no longer hold Qt's own options.
std::variant<int, GameRequest> AnswerCommandLine(const QStringList& arguments);

}  // namespace window
