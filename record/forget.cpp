#include "record/forget.h"

#include <cctype>
#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace record {
namespace {

// The record and everything that holds any of it: its write-ahead log and
// index, and damaged copies set aside with their own.
QStringList RecordFiles(const QString& path) {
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

bool SaysYes(std::string answer) {
    for (char& letter : answer) letter = static_cast<char>(std::tolower(letter));
    while (!answer.empty() && (answer.back() == ' ' || answer.back() == '\r')) answer.pop_back();
    return answer == "j" || answer == "ja";
}

}  // namespace

int Forget(const QString& path, std::istream& in, std::ostream& out) {
    const QStringList files = RecordFiles(path);
    if (files.isEmpty()) {
        out << "Es gibt kein Lernprotokoll: " << path.toStdString() << " fehlt.\n";
        return 0;
    }
    out << "Das Lernprotokoll wird endgültig gelöscht:\n";
    for (const QString& file : files) out << "  " << file.toStdString() << '\n';
    out << "Löschen? [j/N] " << std::flush;
    std::string answer;
    if (!std::getline(in, answer) || !SaysYes(answer)) {
        out << "Nichts gelöscht.\n";
        return 0;
    }
    int status = 0;
    for (const QString& file : files) {
        if (!QFile::remove(file)) {
            out << "Nicht gelöscht: " << file.toStdString() << '\n';
            status = 1;
        }
    }
    if (status == 0) out << "Gelöscht.\n";
    return status;
}

}  // namespace record
