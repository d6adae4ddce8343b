#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "handbook/contents.h"

namespace handbook {

// The handbook of one language as it lies on disk: its chapters and their text.
class Handbook {
public:
    // Reads the handbook of `language` ("de", "en") from the first of
    // `folders` that holds one (a folder per language in each). Without one,
    // IsFound() is false and Folder() names where it was looked for first.
    static Handbook Load(const QStringList& folders, const QString& language);

    bool IsFound() const { return !chapters_.isEmpty(); }
    QString Folder() const { return folder_; }
    QString FilePath(const QString& file) const;
    const QList<Chapter>& Chapters() const { return chapters_; }
    bool Has(const QString& file) const;
    // The chapter's text as its reader sees it, without the Markdown's marks and
    // addresses, for the search; empty for a chapter the contents do not list.
    QString Text(const QString& file) const;

private:
    QString folder_;
    QList<Chapter> chapters_;
    QStringList texts_;  // in the order of chapters_
};

// The handbook folders of this program, first choice first: beside the data
// folder of the prefix the program is installed under (in a build tree, the
// build's own), then the program's folder in each XDG data folder. Needs a
// QCoreApplication.
QStringList HandbookFolders();

// The folder of the language the program speaks: "en" for English, else "de".
QString SpokenHandbookLanguage();

}  // namespace handbook
