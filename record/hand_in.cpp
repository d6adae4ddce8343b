#include "record/hand_in.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "drill/assignment.h"
#include "record/journal.h"
#include "record/places.h"
#include "record/words.h"

namespace record {
namespace {

// Anything a file name may not hold everywhere, a path's '/' too, becomes '_'.
QString Portable(const QString& text) {
    QString portable;
    for (const QChar c : text)
        portable += drill::PortableNameCharacter(c.unicode()) ? c : QChar(u'_');
    // Windows drops dots at a name's end, and a leading dot hides a file.
    while (portable.endsWith(u'.')) portable.chop(1);
    while (portable.startsWith(u'.')) portable.remove(0, 1);
    return portable.isEmpty() ? QStringLiteral("_") : portable;
}

// Creates `path` as a new, empty regular file with the user's usual
// permissions; never follows a link another user left under that name.
bool CreateNew(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// A name beside `path` that nobody can guess, for the next whole file.
QString Beside(const QString& path) {
    const QFileInfo file(path);
    return file.dir().filePath(
        QStringLiteral(".%1.%2.part")
            .arg(file.fileName())
            .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0')));
}

bool IsWritableFolder(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

}  // namespace

QString HandInStem(const std::string& login, const std::string& assignmentId, Time time) {
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch());
    const QString stamp = QDateTime::fromMSecsSinceEpoch(sinceEpoch.count(), Qt::UTC)
                              .toString(QStringLiteral("yyyy-MM-ddTHHmmssZ"));
    return Portable(QString::fromStdString(login)) + QLatin1Char('_') +
           Portable(QString::fromStdString(assignmentId)) + QLatin1Char('_') + stamp;
}

HandIn::HandIn(HandInPlace place) : place_(std::move(place)) {}

std::optional<std::string> HandIn::Open() {
    if (place_.Login.empty()) place_.Login = LoginName();
    if (place_.Fallback.isEmpty()) place_.Fallback = HandInFallbackFolder();
    // The teacher's folder first; only when it cannot take the file, the
    // pupil's own documents, which the game makes if need be.
    std::optional<std::string> failure = IsWritableFolder(place_.Folder)
                                             ? Claim(place_.Folder)
                                             : "der Abgabeordner fehlt oder ist nicht beschreibbar";
    bool inFallback = false;
    if (failure) {
        if (!QDir().mkpath(place_.Fallback) || !IsWritableFolder(place_.Fallback))
            return "weder " + place_.Folder.toStdString() + " noch " +
                   place_.Fallback.toStdString() + " nimmt die Abgabe auf";
        if (auto fallbackFailure = Claim(place_.Fallback)) return fallbackFailure;
        inFallback = true;
    }
    if (place_.Placed) place_.Placed(path_, inFallback);
    return std::nullopt;
}

// Takes a new name in `folder` and puts the first whole file there.
std::optional<std::string> HandIn::Claim(const QString& folder) {
    const QString stem = QDir(folder).filePath(
        HandInStem(place_.Login, place_.Assignment.Id, std::chrono::system_clock::now()));
    const QString suffix = QStringLiteral(".sqlite");
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString path =
            attempt == 1 ? stem + suffix : stem + QStringLiteral("-%1").arg(attempt) + suffix;
        if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) continue;
        path_ = path;
        if (auto failure = WriteWhole(path_)) {
            path_.clear();
            return failure;
        }
        return std::nullopt;
    }
    return Words::tr("keinen freien Dateinamen für die Abgabe gefunden").toStdString();
}

std::optional<std::string> HandIn::Write(const Entry& entry) {
    entries_.push_back(entry);
    return WriteWhole(path_);
}

std::optional<std::string> HandIn::Close() { return std::nullopt; }

// Everything so far into a new file beside the hand-in, which then takes its
// place in one step: a reader sees the last whole file or the new one.
std::optional<std::string> HandIn::WriteWhole(const QString& path) const {
    const QString part = Beside(path);
    if (!CreateNew(part)) return "die Abgabe lässt sich nicht schreiben: " + part.toStdString();
    std::optional<std::string> failure;
    {
        Journal journal(part, place_.Login, JournalKind::Snapshot);
        failure = journal.Open();
        for (auto entry = entries_.begin(); !failure && entry != entries_.end(); ++entry)
            failure = journal.Write(*entry);
        if (!failure) failure = journal.Close();
    }
    // The first file claims its name: it must not be there yet.
    const bool claiming = !QFileInfo::exists(path);
    if (!failure && claiming && !CreateNew(path)) failure = "der Name ist schon vergeben";
    if (!failure &&
        std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0)
        failure = "die Abgabe lässt sich nicht an ihren Platz legen";
    if (failure) QFile::remove(part);
    return failure;
}

}  // namespace record
