#include "reading/file_owner.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include <QFile>

namespace reading {

std::optional<FileOwner> OwnerOf(const QString& path) {
    struct stat status {};
    // The file itself, not what a link points to: a link is not a hand-in.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
    FileOwner owner{status.st_uid, QString::number(status.st_uid)};
    // Reentrant: the records are read on several threads at once.
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(status.st_uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        owner.Login = QString::fromLocal8Bit(entry.pw_name);
    return owner;
}

}  // namespace reading
