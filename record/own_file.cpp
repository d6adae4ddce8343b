#include "record/own_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "record/words.h"

namespace record {
namespace {

// Whoever owns the folder reads a hand-in, whatever the pupil's umask; no
// one but the pupil writes it.
constexpr mode_t HandInMode = 0644;

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

std::string SystemFailure(const QString& what) {
    return QStringLiteral("%1 (%2)")
        .arg(what, QString::fromLocal8Bit(std::strerror(errno)))
        .toStdString();
}

// A new file of its own: created, never opened where something lies already.
int CreateExclusively(const QString& path) {
    const int fd = ::open(Native(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, HandInMode);
    if (fd >= 0 && ::fchmod(fd, HandInMode) != 0) {
        ::close(fd);
        ::unlink(Native(path).constData());
        return -1;
    }
    return fd;
}

// A name beside `path` that nobody can guess, for the next whole file.
QString Beside(const QString& path) {
    const QFileInfo file(path);
    return file.dir().filePath(
        QStringLiteral(".%1.%2.part")
            .arg(file.fileName())
            .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0')));
}

// Whether `path` still names the file last put there by this process.
bool StillOwn(const OwnFile& file) {
    struct stat now {};
    return ::lstat(Native(file.Path).constData(), &now) == 0 && S_ISREG(now.st_mode) &&
           now.st_dev == file.Device && now.st_ino == file.Inode && now.st_uid == ::geteuid();
}

}  // namespace

std::variant<OwnFile, std::string> ClaimOwnFile(const QString& path, const FillFile& fill) {
    const int fd = CreateExclusively(path);
    if (fd < 0) return SystemFailure(Words::tr("die Abgabe lässt sich nicht anlegen"));
    struct stat created {};
    const bool known = ::fstat(fd, &created) == 0;
    ::close(fd);
    OwnFile file{path, created.st_dev, created.st_ino};
    std::optional<std::string> failure;
    if (!known) failure = SystemFailure(Words::tr("die Abgabe lässt sich nicht anlegen"));
    if (!failure) failure = ReplaceOwnFile(file, fill);
    if (!failure) return file;
    // Only the empty file just made goes; anything else under the name stays.
    if (known && StillOwn(OwnFile{path, created.st_dev, created.st_ino}))
        ::unlink(Native(path).constData());
    return *failure;
}

// Between the check and the rename only the pupil's own processes could put
// another file under the name: in a sticky folder nobody else may rename or
// remove the pupil's file, and the name's random part keeps two windows of
// one pupil apart.
std::optional<std::string> ReplaceOwnFile(OwnFile& file, const FillFile& fill) {
    const QString part = Beside(file.Path);
    const int fd = CreateExclusively(part);
    if (fd < 0) return SystemFailure(Words::tr("die Abgabe lässt sich nicht schreiben"));
    std::optional<std::string> failure = fill(part);
    struct stat written {};
    if (!failure && (::fsync(fd) != 0 || ::fstat(fd, &written) != 0))
        failure = SystemFailure(Words::tr("die Abgabe lässt sich nicht schreiben"));
    ::close(fd);
    if (!failure && !StillOwn(file))
        failure = Words::tr("unter dem Namen der Abgabe liegt eine fremde Datei: %1")
                      .arg(file.Path)
                      .toStdString();
    if (!failure && std::rename(Native(part).constData(), Native(file.Path).constData()) != 0)
        failure = SystemFailure(Words::tr("die Abgabe lässt sich nicht an ihren Platz legen"));
    if (failure) {
        ::unlink(Native(part).constData());
        return failure;
    }
    file.Device = written.st_dev;
    file.Inode = written.st_ino;
    return std::nullopt;
}

}  // namespace record
