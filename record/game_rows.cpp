/*
 * Turns the events of a game into rows of an SQLite database over one named Qt connection. Connect
 * comes first, then Prepare, which sets up the schema and the pupil, then Write for each event.
 * The start of a game stores its row id and its number of tasks in the object, and later checks
 * and the end refer to that row. Methods return nothing on success and otherwise a text for the
 * user; a failure inside a transaction is rolled back before it is returned.
 */
#include "record/game_rows.h"

#include <array>
#include <atomic>
#include <chrono>
#include <string_view>
#include <variant>

#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "drill/vocabulary.h"
#include "record/schema.h"
#include "record/wait_for_file.h"
#include "record/words.h"

namespace record {
namespace {

// SQLite's primary result codes that are told apart in words.
constexpr int SqliteReadOnly = 8;
constexpr int SqliteIoError = 10;
constexpr int SqliteFull = 13;
constexpr int SqliteCantOpen = 14;

// "2026-12-16T18:04:05Z"
QString UtcText(Time time) {
    // Qt::ISODate writes whole seconds, so the milliseconds are dropped from the stored text.
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch());
    return QDateTime::fromMSecsSinceEpoch(sinceEpoch.count(), Qt::UTC).toString(Qt::ISODate);
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The statement that stores a check, over the record's columns.
const QString& CheckInsert() {
    // Built once, on first use. The placeholders are counted from the columns, so a column added
    // to CheckColumns gets its own "?".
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
    // Values are matched to columns by position alone: two swapped here would still compile and
    // land in each other's column. An empty QVariant is stored as NULL.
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

// Each its own connection, as Qt wants one per thread.
QString NewConnectionName() {
    // Atomic, because objects may be created on different threads and two connections must not
    // share a name.
    static std::atomic<int> made{0};
    return QStringLiteral("record-%1").arg(++made);
}

// The error is put into words before the ROLLBACK, since running that on the same query replaces
// lastError.
std::optional<std::string> RolledBack(QSqlQuery& query) {
    const std::string failure = Explain(query.lastError());
    query.exec(QStringLiteral("ROLLBACK"));
    return failure;
}

}  // namespace

// SQLite's extended codes keep the primary code in their low byte: 266, a failed read, gives 266 &
// 0xff = 10, the I/O error.
int PrimaryCode(const QSqlError& error) { return error.nativeErrorCode().toInt() & 0xff; }

namespace {

// What SQLite's failure means, with "%1" for its own words.
QString Meaning(const QSqlError& error) {
    if (IsBusy(error)) return Words::tr("die Datei ist von einem anderen Programm gesperrt (%1)");
    switch (PrimaryCode(error)) {
        case SqliteReadOnly: return Words::tr("die Datei ist nur lesbar (%1)");
        case SqliteFull: return Words::tr("der Datenträger ist voll (%1)");
        case SqliteCantOpen: return Words::tr("die Datei lässt sich nicht öffnen (%1)");
        case SqliteIoError: return Words::tr("Lese- oder Schreibfehler (%1)");
        // For a code not listed here the user gets SQLite's own words alone.
        default: return QStringLiteral("%1");
    }
}

}  // namespace

std::string Explain(const QSqlError& error) {
    return Meaning(error).arg(error.text()).toStdString();
}

GameRows::GameRows() : connection_(NewConnectionName()) {}

GameRows::~GameRows() { Disconnect(); }

std::optional<std::string> GameRows::Connect(const QString& path) {
    // The connection is registered before it is opened, so after a failed open Connected() is
    // still true until Disconnect is called.
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    database.setDatabaseName(path);
    // Options take effect only when a connection is opened, so the timeout has to be set before
    // open().
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!database.open()) return Explain(database.lastError());
    return std::nullopt;
}

void GameRows::Disconnect() {
    // Makes a second call harmless, such as the destructor's after an explicit Disconnect.
    if (!QSqlDatabase::contains(connection_)) return;
    // The handle is a temporary that is gone before the next line; Qt warns when a connection is
    // removed while a handle or query still uses it. The false keeps Qt from opening a closed
    // connection just to fetch it.
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

bool GameRows::Connected() const { return QSqlDatabase::contains(connection_); }

QSqlDatabase GameRows::Database() const { return QSqlDatabase::database(connection_, false); }

std::optional<std::string> GameRows::Prepare(const QString& journalMode, const std::string& login) {
    QSqlDatabase database = Database();
    // Checked before anything is written, because switching to WAL already changes the file
    // itself.
    if (auto newer = RefuseForeign(database)) return newer;
    QSqlQuery query(database);
    if (!ExecWhenFree(query, QStringLiteral("PRAGMA journal_mode = ") + journalMode) ||
        !query.exec(QStringLiteral("PRAGMA synchronous = FULL")) ||
        !query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return Explain(query.lastError());
    if (auto failure = MigrateToCurrent(database)) {
        query.exec(QStringLiteral("ROLLBACK"));
        return failure;
    }
    // The pupil is always row 1. OR IGNORE skips the insert when it would clash with that row, so
    // the login stored first stays.
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO pupil (id, login) VALUES (1, ?)"));
    query.addBindValue(QString::fromStdString(login));
    if (!query.exec() || !query.exec(QStringLiteral("COMMIT"))) return RolledBack(query);
    return std::nullopt;
}

std::optional<std::string> GameRows::Write(const Entry& entry) {
    // The type of the event picks the Insert overload; a new kind of Entry without one does not
    // compile.
    return std::visit([this](const auto& event) { return Insert(event); }, entry);
}

std::optional<std::string> GameRows::Insert(const GameStart& start) {
    QSqlQuery query(Database());
    query.prepare(
        QStringLiteral("INSERT INTO game (started, level_reached, successes, attempts, won, "
                       "assignment_id, assignment_title, assignment) VALUES (?, 1, 0, 0, 0, ?, ?, "
                       "?)"));
    query.addBindValue(UtcText(start.Started));
    const auto text = [&start](auto member) {
        return start.Assignment ? QVariant(QString::fromStdString((*start.Assignment).*member))
                                : QVariant();
    };
    query.addBindValue(text(&AssignmentRef::Id));
    query.addBindValue(text(&AssignmentRef::Title));
    // A game written by an older caller knows no text: NULL rather than "".
    query.addBindValue(start.Assignment && !start.Assignment->Text.empty()
                           ? text(&AssignmentRef::Text)
                           : QVariant());
    if (!query.exec()) return Explain(query.lastError());
    // Kept only after the insert succeeded, as the checks that follow are filed under this id.
    gameId_ = query.lastInsertId().toLongLong();
    taskCount_ = start.Assignment ? start.Assignment->Count : 0;
    return std::nullopt;
}

// The answer and the game's counters together, or neither; the first check
// of the assignment's last task marks the game finished.
std::optional<std::string> GameRows::Insert(const CheckEntry& check) {
    // 0 means that no game has been stored yet, so the check would belong to no row.
    if (gameId_ == 0) return Words::tr("eine Prüfung ohne Spiel").toStdString();
    QSqlQuery query(Database());
    // IMMEDIATE takes the write lock at once, so a busy file shows here, before any row is
    // touched.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) return Explain(query.lastError());
    query.prepare(CheckInsert());
    for (const QVariant& value : CheckRow(gameId_, check)) query.addBindValue(value);
    if (!query.exec()) return RolledBack(query);
    query.prepare(QStringLiteral(
        "UPDATE game SET level_reached = ?, successes = ?, attempts = ?, won = ? WHERE id = ?"));
    query.addBindValue(check.LevelReached);
    query.addBindValue(check.Successes);
    query.addBindValue(check.Attempts);
    query.addBindValue(check.Won ? 1 : 0);
    query.addBindValue(gameId_);
    if (!query.exec()) return RolledBack(query);
    // An empty TaskNumber never equals a number, so a check without one cannot finish the game.
    if (taskCount_ > 0 && check.TaskNumber == taskCount_) {
        // coalesce keeps the first time: if the last task is checked at 10:15 and again at 10:16,
        // finished_at stays 10:15.
        query.prepare(
            QStringLiteral("UPDATE game SET finished_at = coalesce(finished_at, ?) WHERE id = ?"));
        query.addBindValue(UtcText(check.CheckedAt));
        query.addBindValue(gameId_);
        if (!query.exec()) return RolledBack(query);
    }
    // A COMMIT that fails can leave the transaction open, and the next BEGIN would then fail;
    // hence the rollback here too.
    if (!query.exec(QStringLiteral("COMMIT"))) return RolledBack(query);
    return std::nullopt;
}

std::optional<std::string> GameRows::Insert(const GameEnd& end) {
    QSqlQuery query(Database());
    query.prepare(QStringLiteral("UPDATE game SET ended = ? WHERE id = ?"));
    query.addBindValue(UtcText(end.Ended));
    query.addBindValue(gameId_);
    // A single statement is a transaction of its own in SQLite, so no BEGIN is needed. An update
    // that matches no row also counts as success.
    if (!query.exec()) return Explain(query.lastError());
    return std::nullopt;
}

}  // namespace record
