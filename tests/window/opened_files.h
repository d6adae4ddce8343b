#pragma once

#include <QString>
#include <QStringList>

namespace window::test {

// Watches one folder, through Linux's inotify, for files being opened in it:
// what a program reads there, whoever asks for it.
class OpenedFiles {
public:
    explicit OpenedFiles(const QString& folder);
    ~OpenedFiles();
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;

    bool IsWatching() const { return watch_ >= 0; }
    // The names of the files opened since the last call, once each, in the
    // order first opened.
    QStringList Take();

private:
    int inotify_ = -1;
    int watch_ = -1;
};

}  // namespace window::test
