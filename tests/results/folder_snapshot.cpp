/*
 * Describes each entry below a folder, hidden ones and subfolders included, by one string of time,
 * mode and content hash, keyed by its path. The keys begin with the folder as given, so snapshots
 * to be compared must name it the same way.
 */
#include "tests/results/folder_snapshot.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace results::test {

FolderSnapshot SnapshotOf(const QString& folder) {
    FolderSnapshot snapshot;
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo info = entries.fileInfo();
        QByteArray state = QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + ' ' +
                           QByteArray::number(int(info.permissions()));
        QFile file(info.filePath());
        // A link to a file also passes isFile(), hence the second test. Links, folders and files
        // that cannot be opened keep time and mode only.
        if (info.isFile() && !info.isSymLink() && file.open(QIODevice::ReadOnly))
            state +=
                ' ' + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
        snapshot.insert(info.filePath(), state);
    }
    return snapshot;
}

}  // namespace results::test
