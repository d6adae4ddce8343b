#pragma once

#include <QString>

namespace results {

// Where the game keeps the user's own record: the XDG data folder (when
// XDG_DATA_HOME is set and absolute, else ~/.local/share), under the
// program's name.
QString OwnRecordPath();

}  // namespace results
