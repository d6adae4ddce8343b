/*
 * Keeps the list of recent folders in QSettings: RememberOpened reads it, lets WithOpened reorder
 * it and writes it back under the same key.
 */
#include "results/recent_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "product/facts.h"

namespace results {
namespace {

constexpr qsizetype FoldersKept = 6;

QSettings Settings() {
    return QSettings(QStringLiteral(PRODUCT_PROGRAM), QStringLiteral("results"));
}

const QString Key = QStringLiteral("zuletzt-geoeffnet");

}  // namespace

// Opening A and B with B, C remembered gives A, B, C. Paths are made absolute so that one folder
// is not listed twice, and a file counts as its folder.
QStringList WithOpened(QStringList recent, const QStringList& opened) {
    // The first named ends up on top.
    for (auto name = opened.crbegin(); name != opened.crend(); ++name) {
        const QFileInfo info(*name);
        const QString folder =
            info.isDir() ? info.absoluteFilePath() : info.absoluteDir().absolutePath();
        recent.removeAll(folder);
        recent.prepend(folder);
    }
    if (recent.size() > FoldersKept) recent.resize(FoldersKept);
    return recent;
}

QStringList RecentFolders() { return Settings().value(Key).toStringList(); }

void RememberOpened(const QStringList& opened) {
    QSettings settings = Settings();
    settings.setValue(Key, WithOpened(settings.value(Key).toStringList(), opened));
}

}  // namespace results
