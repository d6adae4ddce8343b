/*
 * Asks on a text stream before removing a record for good. The files are collected first, and the
 * same list is shown, confirmed and then deleted, so nothing goes that the user was not shown.
 */
#include "record/forget.h"

#include <cctype>
#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "record/words.h"

namespace record {
namespace {

// The record and everything that holds any of it: its write-ahead log and
// index, and damaged copies set aside with their own.
QStringList RecordFiles(const QString& path) {
    // Only the last suffix is cut off: for "a.b.sqlite" the stem is "a.b", which finds
    // "a.b.sqlite", "a.b.sqlite-wal" and "a.b-beschaedigt-" with anything after it.
    const QFileInfo record(path);
    const QString stem = record.completeBaseName();
    QStringList files;
    const QDir folder = record.absoluteDir();
    for (const QString& name : folder.entryList(
             {stem + QStringLiteral(".sqlite*"), stem + QStringLiteral("-beschaedigt-*")},
             QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        files.append(folder.filePath(name));
    return files;
}

// Yes as the prompt's language writes it: "j" or "ja" in German.
bool SaysYes(std::string answer) {
    for (char& letter : answer) letter = static_cast<char>(std::tolower(letter));
    while (!answer.empty() && (answer.back() == ' ' || answer.back() == '\r')) answer.pop_back();
    // The answer is already in lower case, so a translated yes must be lower case too or it never
    // matches.
    const QString said = QString::fromStdString(answer);
    return said == Words::tr("j", "the short yes to 'Löschen? [j/N]'") ||
           said == Words::tr("ja", "the long yes to 'Löschen? [j/N]'");
}

}  // namespace

int Forget(const QString& path, std::istream& in, std::ostream& out) {
    const QStringList files = RecordFiles(path);
    if (files.isEmpty()) {
        out << Words::tr("Es gibt kein Lernprotokoll: %1 fehlt.").arg(path).toStdString() << '\n';
        return 0;
    }
    out << Words::tr("Das Lernprotokoll wird endgültig gelöscht:").toStdString() << '\n';
    for (const QString& file : files) out << "  " << file.toStdString() << '\n';
    out << Words::tr("Löschen? [j/N]").toStdString() << ' ' << std::flush;
    std::string answer;
    // End of input counts as no, as does an empty line.
    if (!std::getline(in, answer) || !SaysYes(answer)) {
        out << Words::tr("Nichts gelöscht.").toStdString() << '\n';
        return 0;
    }
    int status = 0;
    // A file that cannot be removed does not stop the rest; each failure is named and makes the
    // exit status 1.
    for (const QString& file : files) {
        if (!QFile::remove(file)) {
            out << Words::tr("Nicht gelöscht: %1").arg(file).toStdString() << '\n';
            status = 1;
        }
    }
    if (status == 0) out << Words::tr("Gelöscht.").toStdString() << '\n';
    return status;
}

}  // namespace record
