#pragma once

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>

namespace window::test {

// File name to content, for one folder of pictures.
using Files = QMap<QString, QByteArray>;

// Writes `files` into `folder`; false if any could not be written whole.
inline bool WriteFiles(const QString& folder, const Files& files) {
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile file(QDir(folder).filePath(it.key()));
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            return false;
    }
    return true;
}

// Colours that match within what JPEG's loss leaves of a plain picture.
inline bool Near(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) <= 12 && qAbs(a.green() - b.green()) <= 12 &&
           qAbs(a.blue() - b.blue()) <= 12;
}

}  // namespace window::test
