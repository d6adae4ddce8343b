#include "tests/fuzz/picture_fuzz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include "tests/fuzz/require.h"

namespace fuzz {
namespace {

// The loaders read files, so every input goes through one. It lives in $TMPDIR
// when set (the fuzz script points it at a folder it cleans up), else in memory
// under /dev/shm where there is one; the process id keeps parallel jobs apart.
class ScratchFile {
public:
    ScratchFile() : path_(Folder() + QStringLiteral("/talmiron-fuzz-%1").arg(getpid())) {}
    ~ScratchFile() { QFile::remove(path_); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const QString& Write(const uint8_t* data, size_t size) {
        QFile file(path_);
        Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the scratch file opens");
        const auto length = static_cast<qint64>(size);
        Require(file.write(reinterpret_cast<const char*>(data), length) == length,
                "the scratch file takes every byte");
        return path_;
    }

private:
    static QString Folder() {
        const QString fromEnvironment = qEnvironmentVariable("TMPDIR");
        if (!fromEnvironment.isEmpty()) return fromEnvironment;
        return QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm")
                                                                  : QDir::tempPath();
    }

    QString path_;
};

}  // namespace

void FuzzPictureLoader(PictureLoader load, const uint8_t* data, size_t size) {
    static ScratchFile scratch;
    const picture_io::Picture picture = load(scratch.Write(data, size));
    Require(picture.Status != picture_io::PictureStatus::Missing,
            "a file that exists is never missing");
    if (picture.Status == picture_io::PictureStatus::Damaged) {
        Require(picture.Image.isNull(), "a damaged picture carries no image");
        return;
    }
    Require(!picture.Image.isNull(), "a loaded picture has an image");
    Require(picture.Image.width() <= picture_io::MaxPictureSide &&
                picture.Image.height() <= picture_io::MaxPictureSide,
            "a loaded picture keeps to the size limit");
}

}  // namespace fuzz
