#pragma once

#include <cstdio>
#include <memory>

#include <QString>

namespace window {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Opens `path` for reading only when it names a regular file (a link to one
// counts). A FIFO, device, socket or directory of that name is treated as
// absent, and the open itself never waits: a FIFO without a writer would hold a
// plain open for ever, and a device such as /dev/zero never ends.
FileHandle OpenRegularFile(const QString& path);

}  // namespace window
