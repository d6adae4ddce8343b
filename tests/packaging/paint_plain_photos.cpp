// Writes talmi-1.jpg to talmi-8.jpg in one plain colour that none of the
// game's own photos has, as a teacher's folder of photos would stand in for
// them. Usage: paint_plain_photos FOLDER
#include <cstdio>

#include <QColor>
#include <QImage>
#include <QString>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: paint_plain_photos FOLDER\n", stderr);
        return 2;
    }
    QImage photo(960, 660, QImage::Format_RGB32);
    photo.fill(QColor(220, 40, 160));
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int n = 1; n <= 8; ++n) {
        const QString path = folder + QStringLiteral("/talmi-%1.jpg").arg(n);
        if (!photo.save(path, "JPEG", 95)) {
            std::fprintf(stderr, "paint_plain_photos: cannot write %s\n",
                         path.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
