#include "record/journal.h"

#include <array>
#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <utility>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "drill/vocabulary.h"
#include "record/places.h"
#include "record/report.h"
#include "record/schema.h"
#include "record/wait_for_file.h"
#include "record/words.h"

namespace record {
namespace {

// SQLite's primary result codes that this file's handling tells apart.
constexpr int SqliteReadOnly = 8;
constexpr int SqliteIoError = 10;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteFull = 13;
constexpr int SqliteCantOpen = 14;
constexpr int SqliteNotADatabase = 26;

constexpr QFile::Permissions PrivateFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions PrivateFile = QFile::ReadOwner | QFile::WriteOwner;

int PrimaryCode(const QSqlError& error) { return error.nativeErrorCode().toInt() & 0xff; }

std::string Explain(const QSqlError& error) {
    const std::string detail = error.text().toStdString();
    if (IsBusy(error)) return "die Datei ist von einem anderen Programm gesperrt (" + detail + ")";
    switch (PrimaryCode(error)) {
        case SqliteReadOnly: return "die Datei ist nur lesbar (" + detail + ")";
        case SqliteFull: return "der Datenträger ist voll (" + detail + ")";
        case SqliteCantOpen: return "die Datei lässt sich nicht öffnen (" + detail + ")";
        case SqliteIoError: return "Lese- oder Schreibfehler (" + detail + ")";
        default: return detail;
    }
}

bool IsDamage(const QSqlError& error) {
    const int code = PrimaryCode(error);
    return code == SqliteCorrupt || code == SqliteNotADatabase;
}

// "2026-12-16T18:04:05Z"
QString UtcText(Time time) {
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch());
    return QDateTime::fromMSecsSinceEpoch(sinceEpoch.count(), Qt::UTC).toString(Qt::ISODate);
}

// SQLite's own quick check of the whole file.
bool Damaged(const QSqlDatabase& database) {
    QSqlQuery check(database);
    if (!check.exec(QStringLiteral("PRAGMA quick_check"))) return IsDamage(check.lastError());
    return !(check.next() && check.value(0).toString() == u"ok");
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The statement that stores a check, over the record's columns.
const QString& CheckInsert() {
    static const QString statement = [] {
        QStringList columns;
        for (const std::string_view column : CheckColumns) columns << FromUtf8(column);
        return QStringLiteral("INSERT INTO ") + FromUtf8(AnswerTable) + QStringLiteral(" (") +
               columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
               QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
               QStringLiteral(")");
    }();
    return statement;
}

// A check's values in the order of CheckColumns.
std::array<QVariant, CheckColumns.size()> CheckRow(qint64 gameId, const CheckEntry& check) {
    return {
        gameId,
        UtcText(check.CheckedAt),
        FromUtf8(drill::KindCode(check.Kind)),
        check.P6,
        check.G,
        check.W600,
        QString::fromStdString(check.Unit),
        QString::fromStdString(check.Question),
        check.TaskNumber ? QVariant(*check.TaskNumber) : QVariant(),
        check.LevelBefore,
        check.LevelAfter,
        QString::fromStdString(check.Typed),
        check.InputError ? QVariant(FromUtf8(drill::InputErrorCode(*check.InputError)))
                         : QVariant(),
        check.Correct ? 1 : 0,
        check.FirstTry ? 1 : 0,
        check.Mistake ? QVariant(FromUtf8(drill::MistakeCode(*check.Mistake))) : QVariant(),
        check.Seconds,
    };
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
    return "die Änderungen ließen sich nicht in die Datei übernehmen (" + why +
           "); sie bleiben in der Datei mit der Endung -wal daneben, die dazugehört";
}

// Each Journal its own connection, as Qt wants one per thread.
QString NewConnectionName() {
    static std::atomic<int> made{0};
    return QStringLiteral("record-%1").arg(++made);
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
    Say(path, Words::tr("war beschädigt und liegt jetzt unter %1; ein neues wird begonnen.")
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
    if (!MakeOwnersOnly(path)) return "die Datei lässt sich nicht auf den Besitzer beschränken";
    return std::nullopt;
}

}  // namespace

Journal::Journal(QString path, std::optional<std::string> login, JournalKind kind)
    : path_(std::move(path)),
      connection_(NewConnectionName()),
      login_(std::move(login)),
      kind_(kind) {}

Journal::~Journal() { Disconnect(); }

std::optional<std::string> Journal::Open() {
    if (kind_ == JournalKind::Snapshot) {
        if (auto failure = Connect()) return failure;
        return Prepare();
    }
    if (auto failure = MakePrivatePlace(path_)) return failure;
    if (auto failure = Connect()) return failure;
    if (Damaged(QSqlDatabase::database(connection_, false))) {
        Disconnect();
        if (auto failure = MoveAside(path_)) return failure;
        if (auto failure = MakePrivatePlace(path_)) return failure;
        if (auto failure = Connect()) return failure;
    }
    return Prepare();
}

std::optional<std::string> Journal::Connect() {
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    database.setDatabaseName(path_);
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!database.open()) return Explain(database.lastError());
    return std::nullopt;
}

void Journal::Disconnect() {
    if (!QSqlDatabase::contains(connection_)) return;
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

// Write-ahead logging, so that a killed game leaves a whole file; the schema
// and the pupil in one transaction taken for writing at once, so that two
// games starting together wait for each other rather than fail.
std::optional<std::string> Journal::Prepare() {
    QSqlDatabase database = QSqlDatabase::database(connection_, false);
    // A newer file is left exactly as it is, its journal mode too.
    if (auto newer = RefuseForeign(database)) return newer;
    QSqlQuery query(database);
    const QString journalMode = kind_ == JournalKind::Snapshot
                                    ? QStringLiteral("PRAGMA journal_mode = OFF")
                                    : QStringLiteral("PRAGMA journal_mode = WAL");
    if (!ExecWhenFree(query, journalMode) ||
        !query.exec(QStringLiteral("PRAGMA synchronous = FULL")) ||
        !query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return Explain(query.lastError());
    if (auto failure = MigrateToCurrent(database)) {
        query.exec(QStringLiteral("ROLLBACK"));
        return failure;
    }
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO pupil (id, login) VALUES (1, ?)"));
    query.addBindValue(QString::fromStdString(login_ ? *login_ : LoginName()));
    if (!query.exec() || !query.exec(QStringLiteral("COMMIT"))) {
        const std::string failure = Explain(query.lastError());
        query.exec(QStringLiteral("ROLLBACK"));
        return failure;
    }
    return std::nullopt;
}

std::optional<std::string> Journal::Write(const Entry& entry) {
    return std::visit([this](const auto& event) { return Insert(event); }, entry);
}

std::optional<std::string> Journal::Insert(const GameStart& start) {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.prepare(
        QStringLiteral("INSERT INTO game (started, level_reached, successes, attempts, won, "
                       "assignment_id, assignment_title) VALUES (?, 1, 0, 0, 0, ?, ?)"));
    query.addBindValue(UtcText(start.Started));
    const auto text = [](const std::optional<AssignmentRef>& assignment, auto member) {
        return assignment ? QVariant(QString::fromStdString((*assignment).*member)) : QVariant();
    };
    query.addBindValue(text(start.Assignment, &AssignmentRef::Id));
    query.addBindValue(text(start.Assignment, &AssignmentRef::Title));
    if (!query.exec()) return Explain(query.lastError());
    gameId_ = query.lastInsertId().toLongLong();
    return std::nullopt;
}

// The answer and the game's counters together, or neither.
std::optional<std::string> Journal::Insert(const CheckEntry& check) {
    if (gameId_ == 0) return "eine Prüfung ohne Spiel";
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) return Explain(query.lastError());
    query.prepare(CheckInsert());
    for (const QVariant& value : CheckRow(gameId_, check)) query.addBindValue(value);
    bool written = query.exec();
    if (written) {
        query.prepare(QStringLiteral(
            "UPDATE game SET level_reached = ?, successes = ?, attempts = ?, won = ? "
            "WHERE id = ?"));
        query.addBindValue(check.LevelReached);
        query.addBindValue(check.Successes);
        query.addBindValue(check.Attempts);
        query.addBindValue(check.Won ? 1 : 0);
        query.addBindValue(gameId_);
        written = query.exec() && query.exec(QStringLiteral("COMMIT"));
    }
    if (!written) {
        const std::string failure = Explain(query.lastError());
        query.exec(QStringLiteral("ROLLBACK"));
        return failure;
    }
    return std::nullopt;
}

std::optional<std::string> Journal::Insert(const GameEnd& end) {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.prepare(QStringLiteral("UPDATE game SET ended = ? WHERE id = ?"));
    query.addBindValue(UtcText(end.Ended));
    query.addBindValue(gameId_);
    if (!query.exec()) return Explain(query.lastError());
    return std::nullopt;
}

// The log folded into the file, so that the one .sqlite file is whole by
// itself: a pupil hands in that file. A log that is not folded in is left as
// it is: SQLite reads it with the file, so nothing written is lost.
std::optional<std::string> Journal::Close() {
    if (!QSqlDatabase::contains(connection_)) return std::nullopt;
    std::optional<std::string> failure = FoldLogIn(QSqlDatabase::database(connection_, false));
    Disconnect();
    return failure;
}

}  // namespace record
