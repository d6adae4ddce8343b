#pragma once

#include <future>
#include <string>
#include <vector>

#include <QImage>
#include <QString>
#include <QStringList>

#include "drill/random.h"
#include "picture_io/picture_loader.h"
#include "window/picture_folders.h"

namespace window {

// The photo of a game, drawn at random, and the two tile pictures, each from
// the first folder that holds a usable file of its name.
//
// On a screen that scales above 1 each picture is the file painted at twice
// the resolution (talmi-3@2x.jpg beside talmi-3.jpg), taken only from the
// folder the file of scale 1 came from, so that a teacher's own talmi-3.jpg is
// never swapped for our talmi-3@2x.jpg; without a usable one there, the
// picture of scale 1 is drawn enlarged. At scale 1 no such file is opened.
// Either way each picture draws at the size of its file of scale 1.
class GamePictures {
public:
    explicit GamePictures(QStringList folders, PictureLoader loadJpeg = picture_io::LoadJpeg,
                          PictureLoader loadBmp = picture_io::LoadBmp);
    // The loading thread works on this object.
    GamePictures(GamePictures&&) = delete;
    GamePictures& operator=(GamePictures&&) = delete;

    // Draws the photo from `random` and starts loading all three at
    // `devicePixelRatio` on a thread of its own, so that the files are read and
    // decoded while the window is being built.
    void StartLoading(drill::RandomSource& random, qreal devicePixelRatio);
    // Waits for what StartLoading began and returns a hint for each picture
    // that could not be had, in the order they were looked for; a picture that
    // failed stays null. Once for each StartLoading.
    std::vector<std::string> FinishLoading();

    const QImage& Photo() const { return photo_; }
    const QImage& Vesk() const { return vesk_; }
    const QImage& Veskx() const { return veskx_; }

private:
    struct Loaded {
        QImage Photo;
        QImage Vesk;
        QImage Veskx;
        std::vector<std::string> Hints;
    };

    Loaded LoadAll(int photo, qreal devicePixelRatio) const;
    QImage LoadPicture(const QString& name, const PictureLoader& load, qreal devicePixelRatio,
                       std::vector<std::string>& hints) const;

    QStringList folders_;
    PictureLoader loadJpeg_;
    PictureLoader loadBmp_;
    QImage photo_;
    QImage vesk_;
    QImage veskx_;
    std::future<Loaded> loading_;
};

}  // namespace window
