#include "record/journal.h"

#include <array>
#include <string>
#include <utility>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "record/places.h"
#include "record/report.h"
#include "record/words.h"

namespace record {
namespace {

// SQLite's primary result codes of a damaged file.
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;

constexpr QFile::Permissions PrivateFile = QFile::ReadOwner | QFile::WriteOwner;

bool IsDamage(const QSqlError& error) {
    const int code = PrimaryCode(error);
    return code == SqliteCorrupt || code == SqliteNotADatabase;
}

// SQLite's own quick check of the whole file.
bool Damaged(const QSqlDatabase& database) {
    QSqlQuery check(database);
    if (!check.exec(QStringLiteral("PRAGMA quick_check"))) return IsDamage(check.lastError());
    return !(check.next() && check.value(0).toString() == u"ok");
}

// Folds the write-ahead log into the file and empties it. SQLite reports a
// checkpoint that others kept from finishing in its row: busy, the log's
// pages, the pages folded in.
std::optional<std::string> FoldLogIn(const QSqlDatabase& database) {
    QSqlQuery checkpoint(database);
    std::string why;
    if (!checkpoint.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"))) {
        why = Explain(checkpoint.lastError());
    } else if (!checkpoint.next()) {
        why = Words::tr("SQLite meldet kein Ergebnis").toStdString();
    } else if (checkpoint.value(0).toInt() != 0) {
        why = Words::tr("ein anderes Programm hat die Datei geöffnet").toStdString();
    } else if (const int folded = checkpoint.value(2).toInt(), pages = checkpoint.value(1).toInt();
               folded != pages) {
        why = Words::tr("nur %1 von %2 Seiten").arg(folded).arg(pages).toStdString();
    } else {
        return std::nullopt;
    }
    return Words::tr(
               "die Änderungen ließen sich nicht in die Datei übernehmen (%1); sie bleiben "
               "in der Datei mit der Endung -wal daneben, die dazugehört")
        .arg(QString::fromStdString(why))
        .toStdString();
}

// The file, its write-ahead log and its shared-memory index, which belong
// together.
constexpr std::array<const char*, 3> Companions{"", "-wal", "-shm"};

// Moves a damaged file and its companions aside under a name with the date,
// and says so; never overwrites one.
std::optional<std::string> MoveAside(const QString& path) {
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHHmmssZ"));
    const QString suffix = QStringLiteral(".sqlite");
    const QString stem = path.endsWith(suffix) ? path.chopped(suffix.size()) : path;
    QString aside = stem + QStringLiteral("-beschaedigt-") + stamp + suffix;
    for (int attempt = 2; QFileInfo::exists(aside); ++attempt)
        aside = stem + QStringLiteral("-beschaedigt-%1-%2").arg(stamp).arg(attempt) + suffix;
    for (const char* companion : Companions) {
        const QString from = path + QLatin1String(companion);
        if (QFileInfo::exists(from) && !QFile::rename(from, aside + QLatin1String(companion)))
            return Words::tr("die beschädigte Datei lässt sich nicht beiseitelegen").toStdString();
    }
    PrintToStderr(path,
                  Words::tr("war beschädigt und liegt jetzt unter %1; ein neues wird begonnen.")
                      .arg(aside)
                      .toStdString());
    return std::nullopt;
}

// Takes away what group and others may do; what the owner may do stays, so
// that a folder or file made read-only stays so.
bool MakeOwnersOnly(const QString& path) {
    constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner |
                                             QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser |
                                             QFile::ExeUser;
    const QFile::Permissions now = QFile::permissions(path);
    return (now & ~OwnerOnly) == 0 || QFile::setPermissions(path, now & OwnerOnly);
}

// The game's folder and the file, private to the user before SQLite opens it.
std::optional<std::string> MakePrivatePlace(const QString& path) {
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    if (!QFileInfo::exists(folder) && !QDir().mkpath(folder))
        return Words::tr("der Ordner lässt sich nicht anlegen").toStdString();
    if (!MakeOwnersOnly(folder))
        return Words::tr("der Ordner lässt sich nicht auf den Besitzer beschränken").toStdString();
    if (file.exists() && !file.isFile())
        return Words::tr("unter diesem Namen liegt keine Datei").toStdString();
    if (!file.exists()) {
        QFile created(path);
        // Another game of the same user may have made it a moment ago.
        if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly, PrivateFile) &&
            !QFileInfo(path).isFile())
            return Words::tr("die Datei lässt sich nicht anlegen (%1)")
                .arg(created.errorString())
                .toStdString();
    }
    if (!MakeOwnersOnly(path))
        return Words::tr("die Datei lässt sich nicht auf den Besitzer beschränken").toStdString();
    return std::nullopt;
}

}  // namespace

Journal::Journal(QString path, std::optional<std::string> login)
    : path_(std::move(path)), login_(std::move(login)) {}

std::optional<std::string> Journal::Open() {
    if (auto failure = MakePrivatePlace(path_)) return failure;
    if (auto failure = rows_.Connect(path_)) return failure;
    if (Damaged(rows_.Database())) {
        rows_.Disconnect();
        if (auto failure = MoveAside(path_)) return failure;
        if (auto failure = MakePrivatePlace(path_)) return failure;
        if (auto failure = rows_.Connect(path_)) return failure;
    }
    // Write-ahead logging, so that a killed game leaves a whole file.
    return rows_.Prepare(QStringLiteral("WAL"), login_ ? *login_ : LoginName());
}

std::optional<std::string> Journal::Write(const Entry& entry) { return rows_.Write(entry); }

// The log folded into the file, so that the one .sqlite file is whole by
// itself: a pupil hands in that file. A log that is not folded in is left as
// it is: SQLite reads it with the file, so nothing written is lost.
std::optional<std::string> Journal::Close() {
    if (!rows_.Connected()) return std::nullopt;
    std::optional<std::string> failure = FoldLogIn(rows_.Database());
    rows_.Disconnect();
    return failure;
}

}  // namespace record
