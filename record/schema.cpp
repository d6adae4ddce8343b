#include "record/schema.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include <QSqlError>
#include <QSqlQuery>

#include "record/wait_for_file.h"
#include "record/words.h"

namespace record {
namespace {

using Statements = std::vector<std::string>;

Statements CreateVersion1() {
    return {
        R"sql(CREATE TABLE pupil (
  id    INTEGER PRIMARY KEY CHECK (id = 1),
  login TEXT NOT NULL
))sql",
        R"sql(CREATE TABLE game (
  id            INTEGER PRIMARY KEY,
  started       TEXT NOT NULL,
  ended         TEXT,
  level_reached INTEGER NOT NULL,
  successes     INTEGER NOT NULL,
  attempts      INTEGER NOT NULL,
  won           INTEGER NOT NULL
))sql",
        R"sql(CREATE TABLE answer (
  id           INTEGER PRIMARY KEY,
  game_id      INTEGER NOT NULL REFERENCES game(id),
  checked_at   TEXT NOT NULL,
  kind         TEXT NOT NULL,
  p6           INTEGER NOT NULL,
  g            INTEGER NOT NULL,
  w600         INTEGER NOT NULL,
  unit         TEXT NOT NULL,
  level_before INTEGER NOT NULL,
  level_after  INTEGER NOT NULL,
  typed        TEXT NOT NULL,
  input_error  INTEGER,
  correct      INTEGER NOT NULL,
  first_try    INTEGER NOT NULL,
  mistake      TEXT,
  seconds      REAL NOT NULL
))sql",
        "CREATE INDEX answer_by_game ON answer(game_id)",
    };
}

// Schema 2 stores codes instead of display words, keeps the question as shown
// and marks the games of an assignment and their tasks' numbers. SQLite
// changes no column's type in place: the answers' table is made anew and every
// answer converted into it.
Statements StoreCodesAndQuestions() {
    const AnswerExpressions old = AnswerExpressionsOf(1);
    return {
        R"sql(CREATE TABLE answer_2 (
  id           INTEGER PRIMARY KEY,
  game_id      INTEGER NOT NULL REFERENCES game(id),
  checked_at   TEXT NOT NULL,
  kind         TEXT NOT NULL,
  p6           INTEGER NOT NULL,
  g            INTEGER NOT NULL,
  w600         INTEGER NOT NULL,
  unit         TEXT NOT NULL,
  question     TEXT NOT NULL,
  task_number  INTEGER,
  level_before INTEGER NOT NULL,
  level_after  INTEGER NOT NULL,
  typed        TEXT NOT NULL,
  input_error  TEXT,
  correct      INTEGER NOT NULL,
  first_try    INTEGER NOT NULL,
  mistake      TEXT,
  seconds      REAL NOT NULL
))sql",
        "INSERT INTO answer_2 (id, game_id, checked_at, kind, p6, g, w600, unit, question, "
        "task_number, level_before, level_after, typed, input_error, correct, first_try, "
        "mistake, seconds) SELECT id, game_id, checked_at, " +
            old.Kind + ", p6, g, w600, unit, " + old.Question +
            ", NULL, level_before, level_after, typed, " + old.InputError +
            ", correct, first_try, " + old.Mistake + ", seconds FROM answer",
        "DROP TABLE answer",
        "ALTER TABLE answer_2 RENAME TO answer",
        "CREATE INDEX answer_by_game ON answer(game_id)",
        "ALTER TABLE game ADD COLUMN assignment_id TEXT",
        "ALTER TABLE game ADD COLUMN assignment_title TEXT",
    };
}

// Schema 3 keeps the whole assignment with its game, and when its last task
// was first checked, so that a reader tells a finished attempt from a begun one.
Statements KeepAssignmentAndEnd() {
    return {
        "ALTER TABLE game ADD COLUMN assignment TEXT",
        "ALTER TABLE game ADD COLUMN finished_at TEXT",
    };
}

// Step i takes a file of version i to version i + 1.
using Step = Statements (*)();
constexpr std::array<Step, SchemaVersion> Migrations{CreateVersion1, StoreCodesAndQuestions,
                                                     KeepAssignmentAndEnd};

std::string Failure(const QSqlQuery& query) { return query.lastError().text().toStdString(); }

std::optional<int> Version(QSqlDatabase& database, std::string& failure) {
    QSqlQuery query(database);
    if (!ExecWhenFree(query, QStringLiteral("PRAGMA user_version")) || !query.next()) {
        failure = Failure(query);
        return std::nullopt;
    }
    return query.value(0).toInt();
}

// A version this program cannot bring up to date: newer, or none it ever wrote.
std::optional<std::string> Foreign(int version) {
    if (version >= 0 && version <= SchemaVersion) return std::nullopt;
    const QString why =
        version > 0
            ? Words::tr(
                  "die Datei hat die neuere Fassung %1 (dieses Programm kennt %2) und bleibt, "
                  "wie sie ist")
            : Words::tr(
                  "die Datei hat die unbekannte Fassung %1 (dieses Programm kennt %2) und "
                  "bleibt, wie sie ist");
    return why.arg(version).arg(SchemaVersion).toStdString();
}

}  // namespace

std::optional<std::string> RefuseForeign(QSqlDatabase& database) {
    std::string failure;
    const std::optional<int> version = Version(database, failure);
    if (!version) return failure;
    return Foreign(*version);
}

std::optional<std::string> MigrateToCurrent(QSqlDatabase& database) {
    std::string failure;
    const std::optional<int> found = Version(database, failure);
    if (!found) return failure;
    const int version = *found;
    if (auto foreign = Foreign(version)) return foreign;
    QSqlQuery query(database);
    for (int step = version; step < SchemaVersion; ++step)
        for (const std::string& statement : Migrations[static_cast<std::size_t>(step)]())
            if (!query.exec(QString::fromStdString(statement))) return Failure(query);
    if (version != SchemaVersion &&
        !query.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)))
        return Failure(query);
    return std::nullopt;
}

}  // namespace record
