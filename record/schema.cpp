#include "record/schema.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include <QSqlError>
#include <QSqlQuery>

#include "record/wait_for_file.h"

namespace record {
namespace {

// Step i takes a file of version i to version i + 1.
constexpr std::array<std::string_view, SchemaVersion> Migrations{
    R"sql(
CREATE TABLE pupil (
  id    INTEGER PRIMARY KEY CHECK (id = 1),
  login TEXT NOT NULL
);
CREATE TABLE game (
  id            INTEGER PRIMARY KEY,
  started       TEXT NOT NULL,
  ended         TEXT,
  level_reached INTEGER NOT NULL,
  successes     INTEGER NOT NULL,
  attempts      INTEGER NOT NULL,
  won           INTEGER NOT NULL
);
CREATE TABLE answer (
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
);
CREATE INDEX answer_by_game ON answer(game_id)
)sql",
};

std::string Failure(const QSqlQuery& query) { return query.lastError().text().toStdString(); }

std::optional<int> Version(QSqlDatabase& database, std::string& failure) {
    QSqlQuery query(database);
    if (!ExecWhenFree(query, QStringLiteral("PRAGMA user_version")) || !query.next()) {
        failure = Failure(query);
        return std::nullopt;
    }
    return query.value(0).toInt();
}

std::string Newer(int version) {
    return "die Datei hat die neuere Fassung " + std::to_string(version) +
           " (dieses Programm kennt " + std::to_string(SchemaVersion) + ") und bleibt, wie sie ist";
}

}  // namespace

std::optional<std::string> RefuseNewer(QSqlDatabase& database) {
    std::string failure;
    const std::optional<int> version = Version(database, failure);
    if (!version) return failure;
    if (*version > SchemaVersion) return Newer(*version);
    return std::nullopt;
}

std::optional<std::string> MigrateToCurrent(QSqlDatabase& database) {
    std::string failure;
    const std::optional<int> found = Version(database, failure);
    if (!found) return failure;
    const int version = *found;
    if (version > SchemaVersion) return Newer(version);
    QSqlQuery query(database);
    for (int step = version; step < SchemaVersion; ++step) {
        // Qt's driver runs one statement per call.
        const std::string_view migration = Migrations[static_cast<std::size_t>(step)];
        const QString statements =
            QString::fromUtf8(migration.data(), static_cast<qsizetype>(migration.size()));
        for (const QString& statement : statements.split(u';', Qt::SkipEmptyParts)) {
            if (statement.trimmed().isEmpty()) continue;
            if (!query.exec(statement)) return Failure(query);
        }
    }
    if (version != SchemaVersion &&
        !query.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)))
        return Failure(query);
    return std::nullopt;
}

}  // namespace record
