#pragma once

#include <string>

#include <QString>
#include <QStringList>

namespace record {

// The user's record: lernprotokoll.sqlite in the game's folder under
// $XDG_DATA_HOME, or ~/.local/share when that is unset or not absolute.
QString RecordFilePath();

// The configuration files that may switch the record on, the weakest first:
// the admin's in $XDG_CONFIG_DIRS (default /etc/xdg), the first of those
// strongest, then the user's in $XDG_CONFIG_HOME (default ~/.config).
QStringList ConfigFiles();

// Where a hand-in goes when the assignment's folder cannot take it: a folder
// of the program's in the user's documents (XDG_DOCUMENTS_DIR), or home.
QString HandInFallbackFolder();

// The login name of the user running the program: the one thing the record
// and the hand-in hold about the person.
std::string LoginName();

}  // namespace record
