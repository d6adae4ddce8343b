#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "picture_io/picture_loader.h"

namespace window {

// The places of a running game that its pictures may lie in.
struct GamePlaces {
    QString CurrentFolder;
    QString ExecutableFolder;
    QStringList DataFolders;  // the XDG data folders, first choice first
};

// Where the game looks for each picture file, first choice first, each folder
// once: the current folder, so that a teacher can start the game among photos
// of their own; the data folder of the prefix the executable is installed
// under; the game's folder in each XDG data folder; the executable's own
// folder, which in a build tree holds the pictures.
QStringList PictureFolders(const GamePlaces& places);

// The places of this process; needs a QCoreApplication.
GamePlaces ThisGamesPlaces();

using PictureLoader = std::function<picture_io::Picture(const QString& path)>;

// A picture, and when it was loaded, the folder it came from.
struct FoundPicture {
    picture_io::Picture Found;
    QString Folder;
};

// The picture `name` from the first folder that holds a usable one. Damaged
// when some folder held a file of that name but none a usable one.
FoundPicture LoadFirstUsable(const QStringList& folders, const QString& name,
                             const PictureLoader& load);

}  // namespace window
