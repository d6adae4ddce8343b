/*
 * Builds an ordered list of folders to search for pictures and walks it until the loader returns a
 * usable picture. The order decides which of several files of the same name wins, so the list is
 * cleaned of duplicates without being sorted.
 */
#include "window/picture_folders.h"

#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "product/facts.h"

namespace window {

using picture_io::Picture;
using picture_io::PictureStatus;

namespace {

// Set by the build from its install layout, e.g. "../share/<program>".
const QString InstalledFromExecutable = QStringLiteral(TALMIRON_PICTURES_FROM_EXECUTABLE);
// The game's folder among the XDG data folders.
const QString GameFolderName = QStringLiteral(PRODUCT_PROGRAM);

}  // namespace

QStringList PictureFolders(const GamePlaces& places) {
    QStringList candidates{places.CurrentFolder};
    if (!places.ExecutableFolder.isEmpty())
        candidates.append(places.ExecutableFolder + QLatin1Char('/') + InstalledFromExecutable);
    for (const QString& dataFolder : places.DataFolders)
        if (!dataFolder.isEmpty())
            candidates.append(dataFolder + QLatin1Char('/') + GameFolderName);
    candidates.append(places.ExecutableFolder);

    // An empty name would turn "vesk.bmp" into "/vesk.bmp".
    QStringList folders;
    for (const QString& candidate : candidates) {
        if (candidate.isEmpty()) continue;
        // Cleaning comes before the comparison so that two spellings of one folder match:
        // "/usr/bin/../share/x" becomes "/usr/share/x", which the data folder "/usr/share" also
        // yields, and only the earlier place is kept.
        const QString folder = QDir::cleanPath(candidate);
        if (!folders.contains(folder)) folders.append(folder);
    }
    return folders;
}

GamePlaces ThisGamesPlaces() {
    return {QDir::currentPath(), QCoreApplication::applicationDirPath(),
            QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)};
}

FoundPicture LoadFirstUsable(const QStringList& folders, const QString& name,
                             const PictureLoader& load) {
    Picture found;
    for (const QString& folder : folders) {
        Picture picture = load(QDir(folder).filePath(name));
        if (picture.Status == PictureStatus::Loaded) return {std::move(picture), folder};
        // Remembered but not returned, since a later folder may still hold a usable file. A
        // missing file afterwards does not reset it: damaged, then missing, ends as Damaged.
        if (picture.Status == PictureStatus::Damaged) found.Status = PictureStatus::Damaged;
    }
    return {std::move(found), {}};
}

}  // namespace window
