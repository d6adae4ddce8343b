#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace results::test {

// Every file in a folder with its content, mode and modification time: two
// snapshots differ when anything was created, changed or touched.
using FolderSnapshot = QMap<QString, QByteArray>;
FolderSnapshot SnapshotOf(const QString& folder);

}  // namespace results::test
