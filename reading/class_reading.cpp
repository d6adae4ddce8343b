/*
 * Turns the files and folders a teacher names into one reading of the class. FindRecordFiles
 * collects the paths; ReadClass summarises them in parallel, sets aside hand-ins under a wrong
 * name, groups the rest by login and assignment, and keeps one entry per group. A file that
 * ReadClass does not count leaves a note. AssignmentsIn and TasksOf work only on the finished
 * reading, so they see the counted attempts and not the discarded ones.
 */
#include "reading/class_reading.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QtConcurrent/QtConcurrentMap>

#include "reading/file_owner.h"
#include "reading/record_reader.h"
#include "reading/words.h"

namespace reading {
namespace {

// Goes by the part after the last dot alone, in any case: "anna.old.DB" passes, "anna.sqlite.bak"
// does not. Whether the content is a record shows only when it is read.
bool LooksLikeRecord(const QFileInfo& file) {
    static const QStringList suffixes{QStringLiteral("sqlite"), QStringLiteral("sqlite3"),
                                      QStringLiteral("db")};
    return suffixes.contains(file.suffix(), Qt::CaseInsensitive);
}

QStringList RecordFilesIn(const QString& folder) {
    QStringList found;
    // Links are not followed, so that a link to a folder above cannot loop.
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        entries.next();
        if (LooksLikeRecord(entries.fileInfo())) found << entries.filePath();
    }
    // The directory iterator promises no order. Sorting makes the order of pupils and notes, and
    // the winner of a full tie between attempts, the same on each run.
    found.sort();
    return found;
}

// The name under which two spellings of one file meet.
QString Identity(const QString& path) {
    // The canonical path is empty for a file that does not exist. The absolute path then stands
    // in, so a missing file named twice is still listed once.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

// Where hand-ins have owners of their own, one whose owner is not the login
// inside was dropped by somebody else and counts for nobody. Where they all
// have one owner, the folder maps every file to one account: nothing tells.
std::vector<PupilEntry> HandInsOfTheirOwners(std::vector<PupilEntry> entries,
                                             std::vector<FileNote>& notes) {
    // The first pass gathers facts per folder, because no single hand-in can be judged before all
    // owners in its folder are known. Subfolders count as folders of their own.
    std::map<QString, std::set<unsigned>> ownersByFolder;
    std::map<QString, bool> claimsOthers;
    std::map<QString, QString> anOwner;
    std::vector<std::optional<FileOwner>> owners;
    for (const PupilEntry& entry : entries) {
        // Pushes a value for each entry, even an empty one, since the second pass pairs owners and
        // entries by index. Learning records get no owner and so always pass.
        owners.push_back(entry.Figures.AssignmentId.empty() ? std::nullopt : OwnerOf(entry.Path));
        if (!owners.back()) continue;
        const QString folder = QFileInfo(entry.Path).absolutePath();
        ownersByFolder[folder].insert(owners.back()->Id);
        anOwner[folder] = owners.back()->Login;
        // A folder seen for the first time starts as false; once one hand-in names another login
        // than its owner's, the folder stays true.
        claimsOthers[folder] = claimsOthers[folder] ||
                               owners.back()->Login != QString::fromStdString(entry.Figures.Login);
    }
    // One note for the folder, and its hand-ins still count. Thirty hand-ins that all belong to
    // one account give one doubt and thirty kept entries. A folder with only a pupil's own
    // hand-ins gives no note.
    for (const auto& [folder, ids] : ownersByFolder)
        if (ids.size() == 1 && claimsOthers[folder])
            notes.push_back({folder,
                             Words::tr("alle Abgaben in diesem Ordner gehören demselben Konto "
                                       "(„%1“): ob eine Abgabe von dem Schüler stammt, den sie "
                                       "nennt, lässt sich hier nicht prüfen")
                                 .arg(anOwner[folder]),
                             false});
    std::vector<PupilEntry> kept;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::optional<FileOwner>& owner = owners[i];
        PupilEntry& entry = entries[i];
        const QString login = QString::fromStdString(entry.Figures.Login);
        // Takes effect only with two or more owners in the folder. If anna and ben own files there
        // and one of ben's names anna, that file is dropped. A hand-in whose owner could not be
        // found is kept.
        if (owner && owner->Login != login &&
            ownersByFolder[QFileInfo(entry.Path).absolutePath()].size() > 1) {
            notes.push_back({entry.Path,
                             Words::tr("gehört „%1“, gibt sich aber als Abgabe von „%2“ aus: "
                                       "für niemanden gezählt")
                                 .arg(owner->Login, login),
                             true});
            continue;
        }
        kept.push_back(std::move(entry));
    }
    return kept;
}

// The entries of each pupil, a pupil once per learning record and once per
// assignment handed in, in the order first found.
std::vector<std::vector<PupilEntry>> ByPupil(std::vector<PupilEntry> entries) {
    std::vector<std::vector<PupilEntry>> pupils;
    QHash<QString, std::size_t> place;
    for (PupilEntry& entry : entries) {
        // The line break keeps the two parts apart, so that login "ab" with id "c" does not meet
        // "a" with "bc". A learning record has an empty id and never shares a group with a
        // hand-in.
        const QString pupil = QString::fromStdString(entry.Figures.Login) + QChar(u'\n') +
                              QString::fromStdString(entry.Figures.AssignmentId);
        const auto seen = place.constFind(pupil);
        if (seen == place.constEnd()) {
            // Stores an index, not a pointer, because `pupils` moves its elements as it grows. It
            // must be taken before the push_back, while the size still equals the new group's
            // index.
            place.insert(pupil, pupils.size());
            pupils.push_back({});
        }
        // Looks the place up afresh, since the insert may have made `seen` invalid. No group is
        // ever empty, which ShowOneAttempt relies on.
        pupils[place.value(pupil)].push_back(std::move(entry));
    }
    return pupils;
}

// Which of a pupil's attempts at an assignment shows the work: the last
// finished one, else the one with the most checks, on a tie the later one.
bool ShowsMoreThan(const PupilFigures& a, const PupilFigures& b) {
    // True when `a` goes before `b`, false for equals, as min_element requires. A finished attempt
    // with 10 checks beats an unfinished one with 40. The times are ISO 8601 texts in UTC, so
    // comparing them as text compares them by time.
    if (a.Finished() != b.Finished()) return a.Finished();
    if (a.Finished()) return a.FinishedAt > b.FinishedAt;
    if (a.Checks != b.Checks) return a.Checks > b.Checks;
    return a.LastPlayed > b.LastPlayed;
}

void ShowOneAttempt(std::vector<PupilEntry> attempts, ClassReading& reading) {
    const bool handIn = !attempts.front().Figures.AssignmentId.empty();
    // Taken before the attempts without a check are removed, so they count as attempts too: three
    // hand-ins, one of them without a check, still give 3.
    const int count = static_cast<int>(attempts.size());
    // An attempt without a check shows nothing; it hides nothing either.
    if (handIn) {
        // The stable partition keeps the file order in both halves. The notes are written from the
        // rear half before it is erased.
        const auto empty = std::stable_partition(
            attempts.begin(), attempts.end(),
            [](const PupilEntry& attempt) { return attempt.Figures.Checks > 0; });
        for (auto attempt = empty; attempt != attempts.end(); ++attempt)
            reading.Notes.push_back(
                {attempt->Path,
                 Words::tr("ein Versuch von „%1“ an „%2“ ohne eine geprüfte Antwort: "
                           "nicht gezählt")
                     .arg(QString::fromStdString(attempt->Figures.Login),
                          QString::fromStdString(attempt->Figures.AssignmentTitle)),
                 true});
        attempts.erase(empty, attempts.end());
        // With no checked attempt left, the pupil gets notes but no entry for this assignment.
        if (attempts.empty()) return;
    }
    // The comparison puts the better attempt first, so the minimum is the one to show. On a full
    // tie it is the first in file order.
    const auto shown = std::min_element(
        attempts.begin(), attempts.end(), [&](const PupilEntry& a, const PupilEntry& b) {
            return handIn ? ShowsMoreThan(a.Figures, b.Figures)
                          : a.Figures.LastPlayed > b.Figures.LastPlayed;
        });
    // Moved out and erased first, so that the loop below meets only the others, while `counted`
    // still holds the path their notes quote.
    PupilEntry counted = std::move(*shown);
    attempts.erase(shown);
    counted.Figures.Attempts = count;
    const QString login = QString::fromStdString(counted.Figures.Login);
    const QString title = QString::fromStdString(counted.Figures.AssignmentTitle);
    for (const PupilEntry& other : attempts)
        reading.Notes.push_back(
            {other.Path,
             !handIn ? Words::tr("derselbe Schüler „%1“ wie in %2, das zuletzt gespielt wurde")
                           .arg(login, counted.Path)
             : counted.Figures.Finished()
                 ? Words::tr("ein anderer Versuch von „%1“ an „%2“ (%3 Versuche); gezählt "
                             "wird der zuletzt beendete, %4")
                       // One arg() for all: a login or title may hold "%3".
                       .arg(login, title, QString::number(count), counted.Path)
                 : Words::tr("ein anderer Versuch von „%1“ an „%2“ (%3 Versuche); gezählt "
                             "wird der mit den meisten Antworten, %4")
                       .arg(login, title, QString::number(count), counted.Path),
             true});
    reading.Pupils.push_back(std::move(counted));
}

}  // namespace

// Returns copies, in the order of Pupils; changing them does not touch the reading.
std::vector<PupilFigures> ClassReading::Figures() const {
    std::vector<PupilFigures> figures;
    figures.reserve(Pupils.size());
    for (const PupilEntry& pupil : Pupils) figures.push_back(pupil.Figures);
    return figures;
}

std::vector<AssignmentChoice> AssignmentsIn(const ClassReading& reading) {
    std::vector<AssignmentChoice> choices;
    for (const PupilEntry& pupil : reading.Pupils) {
        const PupilFigures& figures = pupil.Figures;
        // Skips learning records and ids already listed, so the title comes from the first counted
        // hand-in of the assignment.
        if (figures.AssignmentId.empty() ||
            std::any_of(choices.cbegin(), choices.cend(), [&](const AssignmentChoice& choice) {
                return choice.Id == figures.AssignmentId;
            }))
            continue;
        choices.push_back({figures.AssignmentId, figures.AssignmentTitle.empty()
                                                     ? figures.AssignmentId
                                                     : figures.AssignmentTitle});
    }
    // Labels are changed in a copy and compared with the untouched list. Changed in place, the
    // first of two called "Test" would become "Test (a1)", and the second would then look unique
    // and stay bare.
    std::vector<AssignmentChoice> told = choices;
    for (AssignmentChoice& choice : told) {
        const auto sameLabel = [&](const AssignmentChoice& other) {
            return other.Label == choice.Label;
        };
        // Each choice matches itself, so only a count above 1 means a shared label.
        if (std::count_if(choices.cbegin(), choices.cend(), sameLabel) > 1)
            choice.Label += " (" + choice.Id + ")";
    }
    return told;
}

std::vector<TaskFigures> TasksOf(const ClassReading& reading, const std::string& assignmentId,
                                 const drill::Language& language) {
    // Points into `reading` instead of copying the work, and is used only during this call. An
    // empty id selects no work.
    std::vector<const AssignmentWork*> work;
    for (const PupilEntry& pupil : reading.Pupils)
        if (!assignmentId.empty() && pupil.Figures.AssignmentId == assignmentId)
            work.push_back(&pupil.Figures.Work);
    // The assignment as the hand-ins keep it says how many tasks it has.
    int tasksSet = 0;
    // A hand-in that does not keep its assignment reports 0, hence the maximum: 0, 12 and 12 give
    // 12.
    for (const PupilEntry& pupil : reading.Pupils)
        if (pupil.Figures.AssignmentId == assignmentId)
            tasksSet = std::max(tasksSet, pupil.Figures.TasksSet());
    return TasksOfAssignment(work, language, tasksSet);
}

QStringList FindRecordFiles(const QStringList& filesAndFolders) {
    QStringList files;
    QStringList identities;
    const auto add = [&](const QString& file) {
        const QString identity = Identity(file);
        // The first spelling wins, and the path is kept as found, not in its canonical form, so
        // notes show the name the teacher knows. A file named alone and found again in its folder
        // appears once.
        if (identities.contains(identity)) return;
        identities << identity;
        files << file;
    };
    for (const QString& given : filesAndFolders) {
        // A file named directly is taken whatever its ending; the suffix is checked only inside
        // folders.
        if (QFileInfo(given).isDir())
            for (const QString& file : RecordFilesIn(given)) add(file);
        else
            add(given);
    }
    return files;
}

ClassReading ReadClass(const QStringList& files) {
    // Each record is read on a thread of the pool, with a connection of its
    // own; the results keep the files' order.
    std::vector<RecordSummary> summaries =
        QtConcurrent::blockingMapped<std::vector<RecordSummary>>(files, SummariseRecord);
    ClassReading reading;
    std::vector<PupilEntry> read;
    for (qsizetype file = 0; file < files.size(); ++file) {
        const QString& path = files[file];
        RecordSummary& summary = summaries[static_cast<std::size_t>(file)];
        // Without figures there is nothing to count and the file is left out. Figures together
        // with a problem are kept, and the note marks only a doubt.
        if (!summary.Figures) {
            reading.Notes.push_back({path, summary.Problem, true});
            continue;
        }
        if (!summary.Problem.isEmpty()) reading.Notes.push_back({path, summary.Problem, false});
        read.push_back({std::move(*summary.Figures), path});
    }
    // Must come before the grouping: a hand-in put in under another pupil's name could otherwise
    // replace that pupil's own or raise the number of attempts.
    read = HandInsOfTheirOwners(std::move(read), reading.Notes);
    for (std::vector<PupilEntry>& attempts : ByPupil(std::move(read)))
        ShowOneAttempt(std::move(attempts), reading);
    return reading;
}

}  // namespace reading
