#pragma once

#include <QStringList>

namespace results {

// The folders of records a teacher opened last, newest first, for the menu
// "Zuletzt geöffnet". Kept in the user's settings under the program's name.
QStringList RecentFolders();

// Puts the folders among `opened`, and the folders of the files among it,
// first in the list, each once, keeping the few newest.
void RememberOpened(const QStringList& opened);

// The list after opening `opened`: a pure step, for RememberOpened and its tests.
QStringList WithOpened(QStringList recent, const QStringList& opened);

}  // namespace results
