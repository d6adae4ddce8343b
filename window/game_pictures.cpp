/*
 * Loads a game's three pictures on a second thread and hands them over in one step. StartLoading
 * draws the photo's number and launches LoadAll, which gathers pictures and hints in a Loaded of
 * its own; FinishLoading waits for it and moves the results into the members. Between the two
 * calls the thread reads the folders and the loaders without a lock, and the picture members still
 * hold what they held before.
 */
#include "window/game_pictures.h"

#include <utility>

#include <QCoreApplication>
#include <QDir>

#include "pictures/picture_names.h"

namespace window {

using picture_io::Picture;
using picture_io::PictureStatus;

namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The twin of `once`, the picture `name` of scale 1, if `folder` holds a
// usable one of exactly twice its size, set to draw at the size of `once`;
// else a null image.
QImage DoubleResolutionTwin(const QString& folder, const QString& name, const QImage& once,
                            const PictureLoader& load) {
    const QString twinName =
        QString::fromStdString(pictures::DoubleResolutionName(name.toStdString()));
    Picture twin = load(QDir(folder).filePath(twinName));
    // The sizes are compared in pixels, before the ratio is set: beside a picture of 100 x 80 the
    // twin must have 200 x 160, and with its ratio set it then draws at 100 x 80.
    if (twin.Status != PictureStatus::Loaded ||
        twin.Image.size() != once.size() * pictures::DoubleResolution)
        return {};
    twin.Image.setDevicePixelRatio(pictures::DoubleResolution);
    return std::move(twin.Image);
}

}  // namespace

GamePictures::GamePictures(QStringList folders, PictureLoader loadJpeg, PictureLoader loadBmp)
    : folders_(std::move(folders)), loadJpeg_(std::move(loadJpeg)), loadBmp_(std::move(loadBmp)) {}

// The future of std::async waits in its destructor, and loading_ is declared last, so destroying
// the object ends the thread before the folders and loaders it reads are gone.
void GamePictures::StartLoading(drill::RandomSource& random, qreal devicePixelRatio) {
    // Drawn on the calling thread: the lambda takes the number and not `random`, which the two
    // threads therefore never share.
    const int photo = random.Random(pictures::PhotoCount) + 1;
    // The thread reads only what stays unchanged until FinishLoading.
    loading_ = std::async(std::launch::async, [this, photo, devicePixelRatio] {
        return LoadAll(photo, devicePixelRatio);
    });
}

std::vector<std::string> GamePictures::FinishLoading() {
    // An exception from the loading thread is thrown again here, before a picture member has
    // changed.
    Loaded loaded = loading_.get();
    photo_ = std::move(loaded.Photo);
    veskx_ = std::move(loaded.Veskx);
    vesk_ = std::move(loaded.Vesk);
    return std::move(loaded.Hints);
}

GamePictures::Loaded GamePictures::LoadAll(int photo, qreal devicePixelRatio) const {
    Loaded loaded;
    // The three calls append to the same hints, so their order here is the order of the hints.
    loaded.Photo = LoadPicture(QString::fromStdString(pictures::PhotoName(photo)), loadJpeg_,
                               devicePixelRatio, loaded.Hints);
    loaded.Veskx =
        LoadPicture(FromView(pictures::VeskxName), loadBmp_, devicePixelRatio, loaded.Hints);
    loaded.Vesk =
        LoadPicture(FromView(pictures::VeskName), loadBmp_, devicePixelRatio, loaded.Hints);
    return loaded;
}

// A picture that cannot be had only costs a hint.
QImage GamePictures::LoadPicture(const QString& name, const PictureLoader& load,
                                 qreal devicePixelRatio, std::vector<std::string>& hints) const {
    const FoundPicture found = LoadFirstUsable(folders_, name, load);
    switch (found.Found.Status) {
        case PictureStatus::Loaded: break;
        case PictureStatus::Missing:
            hints.push_back(QCoreApplication::translate("Window", "%1 nicht gefunden!")
                                .arg(name)
                                .toStdString());
            return {};
        case PictureStatus::Damaged:
            hints.push_back(QCoreApplication::translate("Window", "%1 ist beschädigt!")
                                .arg(name)
                                .toStdString());
            return {};
    }
    // Any ratio above 1 asks for the twin, 1.25 as well as 2. Failing to get one costs no hint,
    // because the picture of scale 1 is already at hand.
    if (devicePixelRatio > 1) {
        QImage twin = DoubleResolutionTwin(found.Folder, name, found.Found.Image, load);
        if (!twin.isNull()) return twin;
    }
    return found.Found.Image;
}

}  // namespace window
