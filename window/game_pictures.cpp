#include "window/game_pictures.h"

#include <utility>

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
    if (twin.Status != PictureStatus::Loaded ||
        twin.Image.size() != once.size() * pictures::DoubleResolution)
        return {};
    twin.Image.setDevicePixelRatio(pictures::DoubleResolution);
    return std::move(twin.Image);
}

}  // namespace

GamePictures::GamePictures(QStringList folders, PictureLoader loadJpeg, PictureLoader loadBmp)
    : folders_(std::move(folders)), loadJpeg_(std::move(loadJpeg)), loadBmp_(std::move(loadBmp)) {}

std::vector<std::string> GamePictures::Load(drill::RandomSource& random, qreal devicePixelRatio) {
    std::vector<std::string> hints;
    const int photo = random.Random(pictures::PhotoCount) + 1;
    photo_ = LoadPicture(QString::fromStdString(pictures::PhotoName(photo)), loadJpeg_,
                         devicePixelRatio, hints);
    veskx_ = LoadPicture(FromView(pictures::VeskxName), loadBmp_, devicePixelRatio, hints);
    vesk_ = LoadPicture(FromView(pictures::VeskName), loadBmp_, devicePixelRatio, hints);
    return hints;
}

// A picture that cannot be had only costs a hint.
QImage GamePictures::LoadPicture(const QString& name, const PictureLoader& load,
                                 qreal devicePixelRatio, std::vector<std::string>& hints) const {
    const FoundPicture found = LoadFirstUsable(folders_, name, load);
    switch (found.Found.Status) {
        case PictureStatus::Loaded: break;
        case PictureStatus::Missing:
            hints.push_back((name + QStringLiteral(" nicht gefunden!")).toStdString());
            return {};
        case PictureStatus::Damaged:
            hints.push_back((name + QStringLiteral(" ist beschädigt!")).toStdString());
            return {};
    }
    if (devicePixelRatio > 1) {
        QImage twin = DoubleResolutionTwin(found.Folder, name, found.Found.Image, load);
        if (!twin.isNull()) return twin;
    }
    return found.Found.Image;
}

}  // namespace window
