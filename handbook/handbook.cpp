/*
 * Finds the handbook in one language among several folders and keeps its chapters and their plain
 * text in memory. Loading reads the contents page of each folder in turn and stops at the first
 * that lists chapters. Chapters and texts are parallel lists, so a chapter's position in one finds
 * its text in the other. The folder list and the language come from separate functions.
 */
#include "handbook/handbook.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTextDocument>

#include "product/facts.h"

namespace handbook {
namespace {

// Set by the build from its install layout, e.g. "../share/<program>".
const QString DataFromExecutable = QStringLiteral(TALMIRON_DATA_FROM_EXECUTABLE);
const QString HandbookFolderName = QStringLiteral("handbook");

// A file that cannot be opened reads as empty text, so a missing contents page simply lists no
// chapters and the search goes on.
QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// Rendering the Markdown first leaves the text as a reader sees it, without link targets or
// emphasis marks.
QString ShownText(const QString& markdown) {
    QTextDocument document;
    document.setMarkdown(markdown);
    return document.toPlainText();
}

}  // namespace

Handbook Handbook::Load(const QStringList& folders, const QString& language) {
    Handbook found;
    for (const QString& folder : folders) {
        const QDir languageFolder(QDir(folder).filePath(language));
        // The first folder is remembered even without chapters, so that FilePath still has a place
        // to name when no folder holds a handbook.
        if (found.folder_.isEmpty()) found.folder_ = languageFolder.path();
        const QList<Chapter> chapters = ChaptersOf(ReadText(languageFolder.filePath(ContentsFile)));
        if (chapters.isEmpty()) continue;
        found.folder_ = languageFolder.path();
        found.chapters_ = chapters;
        // Each chapter appends a text, an empty one if its file cannot be read; skipping it would
        // shift the texts after it to the wrong chapters.
        for (const Chapter& chapter : chapters)
            found.texts_.append(ShownText(ReadText(languageFolder.filePath(chapter.File))));
        break;
    }
    return found;
}

QString Handbook::FilePath(const QString& file) const { return QDir(folder_).filePath(file); }

bool Handbook::Has(const QString& file) const {
    return std::any_of(chapters_.begin(), chapters_.end(),
                       [&file](const Chapter& chapter) { return chapter.File == file; });
}

QString Handbook::Text(const QString& file) const {
    for (qsizetype chapter = 0; chapter < chapters_.size(); ++chapter)
        if (chapters_[chapter].File == file) return texts_[chapter];
    return {};
}

// The folder beside the executable stands first and therefore wins over the standard data
// locations in Load. Cleaning the paths resolves "..", so that the duplicate check compares like
// with like.
QStringList HandbookFolders() {
    QStringList folders{QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                        DataFromExecutable + QLatin1Char('/') +
                                        HandbookFolderName)};
    for (const QString& data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString folder =
            QDir::cleanPath(data + QStringLiteral("/" PRODUCT_PROGRAM "/") + HandbookFolderName);
        if (!folders.contains(folder)) folders.append(folder);
    }
    return folders;
}

// Follows the default locale; every language other than English gets the German handbook.
QString SpokenHandbookLanguage() {
    return QLocale().language() == QLocale::English ? QStringLiteral("en") : QStringLiteral("de");
}

}  // namespace handbook
