/*
 * Makes or inspects the folder and describes in one sentence who can read what lands there.
 * PrepareHandInFolder gets the folder's status, creating it first if it is missing, and works out
 * whether its mode can be believed. AccessOf then sorts the mode into a class, which Readers puts
 * into words together with the owner's name. Exactly one of Line and Fault is filled.
 */
#include "worksheet/hand_in_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include <QDir>
#include <QFile>

#include "worksheet/words.h"

namespace worksheet {
namespace {

constexpr mode_t DropBoxMode = S_ISVTX | S_IRWXU | S_IWGRP | S_IXGRP | S_IWOTH | S_IXOTH;  // 1733

QString OwnerName(uid_t owner) {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A failed lookup and an owner without an account entry both fall back to the bare number.
    if (getpwuid_r(owner, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(owner);
}

// FAT, exFAT and NTFS show one mode for every file whatever chmod says.
bool KeepsNoModes(const QByteArray& path) {
    constexpr long Fat = 0x4d44, ExFat = 0x2011bab0, Ntfs = 0x5346544e;
    struct statfs system {};
    // A file system that cannot be queried counts as one that keeps modes.
    if (statfs(path.constData(), &system) != 0) return false;
    const long type = static_cast<long>(system.f_type);
    return type == Fat || type == ExFat || type == Ntfs;
}

// Drops the file type and keeps the permission and sticky bits: 041733 becomes "1733".
QString ModeText(mode_t mode) { return QString::number(mode & 07777, 8); }

// Who may read the hand-ins, besides root, who may read anything.
QString Readers(FolderAccess access, const struct stat& folder) {
    const QString owner = OwnerName(folder.st_uid);
    switch (access) {
        case FolderAccess::DropBox:
            return Words::tr(
                       "Schüler geben dort ab, sehen aber keine Abgaben und lesen keine "
                       "fremden; lesen kann sie nur %1")
                .arg(owner);
        case FolderAccess::Listed:
            return Words::tr(
                "jeder, der den Ordner erreicht, sieht die Namen aller Abgaben und "
                "liest, was die Rechte jeder Datei erlauben; ein Abgabefach wird er "
                "mit chmod 1733");
        case FolderAccess::Closed:
            return Words::tr(
                       "andere Benutzer können dort nicht abgeben, ihre Arbeit landet in "
                       "ihren eigenen Dokumenten; lesen kann sie %1")
                .arg(owner);
        case FolderAccess::ModesIgnored:
            return Words::tr(
                "das Dateisystem kennt keine Zugriffsrechte: jeder, der den Ordner "
                "erreicht, liest alle Abgaben");
    }
    return {};
}

}  // namespace

FolderAccess AccessOf(mode_t mode, bool modesKept) {
    if (!modesKept) return FolderAccess::ModesIgnored;
    // Others need both bits to create a file in a folder: 0755 lacks the write bit and is Closed.
    if ((mode & (S_IWOTH | S_IXOTH)) != (S_IWOTH | S_IXOTH)) return FolderAccess::Closed;
    // Without the sticky bit a pupil may delete or replace another's file.
    if ((mode & (S_IROTH | S_IRGRP)) == 0 && (mode & S_ISVTX)) return FolderAccess::DropBox;
    // Reached by 1777, whose read bits open the listing, and by 0733, which lacks the sticky bit.
    return FolderAccess::Listed;
}

PreparedFolder PrepareHandInFolder(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    const QByteArray name = QFile::encodeName(path);
    bool made = false;
    bool modesKept = true;
    struct stat folder {};
    // lstat does not follow links, so a symbolic link, even one to a folder, is turned down below
    // as no folder.
    if (lstat(name.constData(), &folder) != 0) {
        // Only a missing name leads to mkdir. The umask can cut the mode given to mkdir, so chmod
        // sets the exact one afterwards; until then the folder is open to its owner alone. The
        // chain stops at the first step that fails.
        if (errno != ENOENT || mkdir(name.constData(), S_IRWXU) != 0 ||
            chmod(name.constData(), DropBoxMode) != 0 || lstat(name.constData(), &folder) != 0)
            return {{},
                    Words::tr("Der Abgabeordner '%1' lässt sich nicht anlegen: %2")
                        .arg(shown, QString::fromLocal8Bit(std::strerror(errno)))};
        made = true;
        // The mode read back shows whether chmod took hold: if 0777 comes back instead of 1733,
        // the folder is classed as ModesIgnored.
        modesKept = (folder.st_mode & 07777) == DropBoxMode;
    } else {
        // An existing folder's mode must not be changed for a trial, so the file system's type
        // decides instead.
        modesKept = !KeepsNoModes(name);
    }
    if (!S_ISDIR(folder.st_mode))
        return {{}, Words::tr("Der Abgabeordner '%1' ist kein Ordner.").arg(shown)};
    const FolderAccess access = AccessOf(folder.st_mode, modesKept);
    const QString what =
        made
            ? (access == FolderAccess::DropBox ? Words::tr("neu angelegt als Abgabefach, Rechte %1")
                                               : Words::tr("neu angelegt, Rechte %1"))
            : (access == FolderAccess::DropBox ? Words::tr("ein Abgabefach, Rechte %1")
                                               : Words::tr("kein Abgabefach, Rechte %1"));
    return {Words::tr("Die Abgaben landen in %1 (%2): %3.")
                .arg(shown, what.arg(ModeText(folder.st_mode)), Readers(access, folder)),
            {}};
}

}  // namespace worksheet
