// Looks in a screenshot of the game for a tile that has been taken away and
// shows, beneath it, the pixels of one of the game's photos.
// Usage: photo_shot_check SCREENSHOT.png CLIENT_X CLIENT_Y PICTURE_FOLDER
// Exit status 0 when some tile shows a photo, 1 when none does, 2 on bad use.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QColor>
#include <QImage>
#include <QString>

#include "picture_io/picture_loader.h"

namespace {

// Where the photo and the tiles lie in the window's client area.
constexpr int GrafikLeft = 7, GrafikTop = 6;
constexpr int PhotoLeft = GrafikLeft + 4, PhotoTop = GrafikTop + 3;
constexpr int TileWidth = 242, TileHeight = 74;

// A corner of each tile that neither its picture, drawn from (60, 16), nor its
// centred caption reaches, so a shown tile is plain there.
constexpr int ProbeLeft = 6, ProbeTop = 4, ProbeRight = 54, ProbeBottom = 14;

bool Close(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 12 && std::abs(qGreen(a) - qGreen(b)) <= 12 &&
           std::abs(qBlue(a) - qBlue(b)) <= 12;
}

// Whether the probe corner of `tile` shows `photo` pixel for pixel.
bool TileShowsPhoto(const QImage& shot, int clientX, int clientY, int tile, const QImage& photo) {
    const int tileLeft = GrafikLeft + (tile % 4) * TileWidth + 1;
    const int tileTop = GrafikTop + (tile / 4) * TileHeight + 1;
    int matching = 0, total = 0;
    for (int y = ProbeTop; y <= ProbeBottom; ++y)
        for (int x = ProbeLeft; x <= ProbeRight; ++x) {
            const int screenX = clientX + tileLeft + x, screenY = clientY + tileTop + y;
            const int photoX = tileLeft + x - PhotoLeft, photoY = tileTop + y - PhotoTop;
            if (!shot.valid(screenX, screenY) || !photo.valid(photoX, photoY)) continue;
            ++total;
            matching += Close(shot.pixel(screenX, screenY), photo.pixel(photoX, photoY));
        }
    return total > 0 && matching * 10 >= total * 9;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fputs("usage: photo_shot_check SCREENSHOT.png CLIENT_X CLIENT_Y PICTURE_FOLDER\n",
                   stderr);
        return 2;
    }
    const QImage shot(QString::fromLocal8Bit(argv[1]));
    if (shot.isNull()) {
        std::fprintf(stderr, "photo_shot_check: cannot read %s\n", argv[1]);
        return 2;
    }
    const int clientX = std::atoi(argv[2]), clientY = std::atoi(argv[3]);
    const QString folder = QString::fromLocal8Bit(argv[4]);

    std::vector<QImage> photos;
    for (int n = 1; n <= 8; ++n) {
        const picture_io::Picture photo =
            picture_io::LoadJpeg(folder + QStringLiteral("/talmi-%1.jpg").arg(n));
        photos.push_back(photo.Image);
    }
    for (int tile = 0; tile < 36; ++tile)
        for (std::size_t n = 0; n < photos.size(); ++n)
            if (!photos[n].isNull() && TileShowsPhoto(shot, clientX, clientY, tile, photos[n])) {
                std::printf("tile %d is taken away and shows talmi-%zu.jpg beneath it\n", tile,
                            n + 1);
                return 0;
            }
    std::puts("no tile shows a photo");
    return 1;
}
