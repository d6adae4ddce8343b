#include "picture_io/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace picture_io {

RegularFile OpenRegularFile(const QString& path) {
    // The kind and the size are read from the opened file, not the name, so
    // that nothing can swap the file between the check and the read.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return {};
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return {};
    }
    RegularFile file{FileHandle(::fdopen(descriptor, "rb")), static_cast<qint64>(status.st_size)};
    if (!file.Handle) ::close(descriptor);
    return file;
}

}  // namespace picture_io
