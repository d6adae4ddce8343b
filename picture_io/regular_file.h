#pragma once

#include <cstdio>
#include <memory>

#include <QString>
#include <QtGlobal>

namespace picture_io {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

struct RegularFile {
    FileHandle Handle;  // null when the path names no regular file that opens
    // As the file system gave it for the open file; 0 where it does not know,
    // as in /proc, so a reader must still stop at its own limit.
    qint64 Size = 0;
};

// Opens `path` for reading only when it names a regular file (a link to one
// counts). A FIFO, device, socket or directory of that name is treated as
// absent, and the open itself never waits: a FIFO without a writer would hold a
// plain open for ever, and a device such as /dev/zero never ends.
RegularFile OpenRegularFile(const QString& path);

}  // namespace picture_io
