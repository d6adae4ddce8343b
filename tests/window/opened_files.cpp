/*
 * Keeps one inotify instance with a single IN_OPEN watch on a folder; the kernel queues the events
 * from construction on, and Take drains that queue without blocking.
 */
#include "tests/window/opened_files.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include <QFile>

namespace window::test {

OpenedFiles::OpenedFiles(const QString& folder)
    : inotify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (inotify_ >= 0)
        watch_ = inotify_add_watch(inotify_, QFile::encodeName(folder).constData(), IN_OPEN);
}

OpenedFiles::~OpenedFiles() {
    if (inotify_ >= 0) ::close(inotify_);
}

QStringList OpenedFiles::Take() {
    QStringList names;
    alignas(inotify_event) std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t length = ::read(inotify_, buffer.data(), buffer.size());
        if (length <= 0) break;  // nothing more waiting, or no watch at all
        for (ssize_t at = 0; at < length;) {
            inotify_event event{};
            std::memcpy(&event, buffer.data() + at, sizeof event);
            // An event about the folder itself carries no name and has len 0.
            if (event.len > 0) {
                const QString name = QFile::decodeName(buffer.data() + at + sizeof event);
                if (!names.contains(name)) names.append(name);
            }
            // Records vary in length: len counts the name with its zero padding, so header plus
            // len reaches the next one.
            at += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
    return names;
}

}  // namespace window::test
