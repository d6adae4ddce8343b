#pragma once

#include <sys/types.h>

#include <QString>

// The folder an assignment's work goes to, as the teacher's command leaves it:
// made, where it is missing, as a drop box (owned by the teacher, mode 1733:
// pupils hand in, but can neither list the folder nor read others' files).
namespace worksheet {

// What the folder's mode lets other accounts, the pupils, do there.
enum class FolderAccess {
    DropBox,      // they write and pass, nothing more, and remove only their own
    Listed,       // they write and see every hand-in's name
    Closed,       // they cannot hand in here: their work goes to their documents
    ModesIgnored  // the file system keeps no modes: whoever reaches it reads all
};

// `mode` as stat gives it; `modesKept` false where a mode set does not hold.
FolderAccess AccessOf(mode_t mode, bool modesKept);

struct PreparedFolder {
    QString Line;   // where the work will land and who can read it
    QString Fault;  // why the folder cannot be had; then no line
};

// Makes the folder `path` where it is missing, as a drop box, and says in one
// line where the work will land and who can read it; the mode of a folder that
// is there stays as it is.
PreparedFolder PrepareHandInFolder(const QString& path);

}  // namespace worksheet
