#include "reading/class_reading.h"

#include <algorithm>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QtConcurrent/QtConcurrentMap>

#include "reading/record_reader.h"
#include "reading/words.h"

namespace reading {
namespace {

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
    found.sort();
    return found;
}

// The name under which two spellings of one file meet.
QString Identity(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

}  // namespace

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
        if (figures.AssignmentId.empty() ||
            std::any_of(choices.cbegin(), choices.cend(), [&](const AssignmentChoice& choice) {
                return choice.Id == figures.AssignmentId;
            }))
            continue;
        choices.push_back({figures.AssignmentId, figures.AssignmentTitle.empty()
                                                     ? figures.AssignmentId
                                                     : figures.AssignmentTitle});
    }
    std::vector<AssignmentChoice> told = choices;
    for (AssignmentChoice& choice : told) {
        const auto sameLabel = [&](const AssignmentChoice& other) {
            return other.Label == choice.Label;
        };
        if (std::count_if(choices.cbegin(), choices.cend(), sameLabel) > 1)
            choice.Label += " (" + choice.Id + ")";
    }
    return told;
}

std::vector<TaskFigures> TasksOf(const ClassReading& reading, const std::string& assignmentId,
                                 const drill::Language& language) {
    std::vector<const AssignmentWork*> work;
    for (const PupilEntry& pupil : reading.Pupils)
        if (!assignmentId.empty() && pupil.Figures.AssignmentId == assignmentId)
            work.push_back(&pupil.Figures.Work);
    return TasksOfAssignment(work, language);
}

QStringList FindRecordFiles(const QStringList& filesAndFolders) {
    QStringList files;
    QStringList identities;
    const auto add = [&](const QString& file) {
        const QString identity = Identity(file);
        if (identities.contains(identity)) return;
        identities << identity;
        files << file;
    };
    for (const QString& given : filesAndFolders) {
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
    // A pupil once per learning record and once per assignment handed in.
    QHash<QString, std::size_t> byPupil;
    for (qsizetype file = 0; file < files.size(); ++file) {
        const QString& path = files[file];
        RecordSummary& summary = summaries[static_cast<std::size_t>(file)];
        if (!summary.Figures) {
            reading.Notes.push_back({path, summary.Problem, true});
            continue;
        }
        if (!summary.Problem.isEmpty()) reading.Notes.push_back({path, summary.Problem, false});
        const QString login = QString::fromStdString(summary.Figures->Login);
        const QString assignment = QString::fromStdString(summary.Figures->AssignmentId);
        const QString pupil = login + QChar(u'\n') + assignment;
        const auto seen = byPupil.constFind(pupil);
        if (seen == byPupil.constEnd()) {
            byPupil.insert(pupil, reading.Pupils.size());
            reading.Pupils.push_back({std::move(*summary.Figures), path});
            continue;
        }
        PupilEntry& shown = reading.Pupils[*seen];
        PupilEntry candidate{std::move(*summary.Figures), path};
        if (candidate.Figures.LastPlayed > shown.Figures.LastPlayed) std::swap(shown, candidate);
        shown.Figures.Attempts += candidate.Figures.Attempts;
        const QString title = QString::fromStdString(shown.Figures.AssignmentTitle);
        reading.Notes.push_back(
            {candidate.Path,
             assignment.isEmpty()
                 ? Words::tr("derselbe Schüler „%1“ wie in %2, das zuletzt gespielt wurde")
                       .arg(login, shown.Path)
                 : Words::tr("ein früherer Versuch von „%1“ an „%2“ (%3 Versuche); gezählt "
                             "wird der letzte, %4")
                       // One arg() for all: a login or title may hold "%3".
                       .arg(login, title, QString::number(shown.Figures.Attempts), shown.Path),
             true});
    }
    return reading;
}

}  // namespace reading
