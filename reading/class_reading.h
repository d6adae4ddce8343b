#pragma once

#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "drill/language.h"
#include "reading/figures.h"
#include "reading/task_figures.h"

namespace reading {

// A pupil's figures and the file they come from.
struct PupilEntry {
    PupilFigures Figures;
    QString Path;
};

// A file the overview left out, or shows with a doubt.
struct FileNote {
    QString Path;
    QString Reason;
    bool LeftOut = true;
};

// What a set of files and folders gave: one entry per pupil, in the order the
// files were found, and a note for every file that was left out or doubted.
struct ClassReading {
    std::vector<PupilEntry> Pupils;
    std::vector<FileNote> Notes;

    std::vector<PupilFigures> Figures() const;
};

// An assignment some of the pupils handed in, as the teacher picks it.
struct AssignmentChoice {
    std::string Id;
    // Its title, or its id where it has none; with the id added where two
    // assignments share a title.
    std::string Label;
};

// The assignments handed in, in the order first found.
std::vector<AssignmentChoice> AssignmentsIn(const ClassReading& reading);

// The table of an assignment's tasks over the hand-ins shown for it, its
// questions in `language`.
std::vector<TaskFigures> TasksOf(const ClassReading& reading, const std::string& assignmentId,
                                 const drill::Language& language = drill::German());

// The files a teacher named and, inside each folder named and its
// subfolders, those whose names end in .sqlite, .sqlite3 or .db; sorted by
// name per folder, each file once. A name that does not exist is kept, so
// that it gets its note.
QStringList FindRecordFiles(const QStringList& filesAndFolders);

// Reads every record and hand-in. Of two records of one login the one played
// last is shown. Of a pupil's hand-ins for one assignment, the last finished
// is shown, else the one with the most checks (the later on a tie); the others
// are left out with a note, and one without any check hides nothing. A hand-in
// whose file belongs to another account than the login inside counts for
// nobody, where the folder's hand-ins have owners of their own.
ClassReading ReadClass(const QStringList& files);

}  // namespace reading
