/*
 * Runs SQL on a record file through a named Qt connection that lives for one call, and rewrites a
 * current record into the layout of schema version 1. The rewrite is a statement list handed to
 * the runner, which executes nothing after the first failure and returns that statement with the
 * driver's message.
 */
#include "tests/results/record_fixture.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace results::test {

std::string RunSql(const QString& path, const QStringList& statements) {
    const QString name = QStringLiteral("spoiler");
    std::string problem;
    {
        // The handle and its queries live in this block because Qt wants none left in use when
        // removeDatabase takes the name away, and the next call adds the same name again.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        if (!database.open()) problem = database.lastError().text().toStdString();
        // The checkpoint comes last and moves what the write-ahead log holds into the main file.
        for (const QString& statement :
             statements + QStringList{QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")}) {
            QSqlQuery query(database);
            if (problem.empty() && !query.exec(statement))
                problem = (statement + ": " + query.lastError().text()).toStdString();
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
    return problem;
}

std::string MakeFirstSchema(const QString& path) {
    // The rows are copied before the old table is dropped, and the index comes after the drop,
    // which frees the names of the old table's indexes. A CASE without a match gives NULL, so an
    // answer without an input error keeps NULL, while an unknown kind fails on NOT NULL.
    return RunSql(path, {
                            R"sql(CREATE TABLE answer_1 (
  id INTEGER PRIMARY KEY, game_id INTEGER NOT NULL REFERENCES game(id),
  checked_at TEXT NOT NULL, kind TEXT NOT NULL, p6 INTEGER NOT NULL, g INTEGER NOT NULL,
  w600 INTEGER NOT NULL, unit TEXT NOT NULL, level_before INTEGER NOT NULL,
  level_after INTEGER NOT NULL, typed TEXT NOT NULL, input_error INTEGER,
  correct INTEGER NOT NULL, first_try INTEGER NOT NULL, mistake TEXT, seconds REAL NOT NULL))sql",
                            R"sql(INSERT INTO answer_1 SELECT id, game_id, checked_at,
  CASE kind WHEN 'p' THEN 'Prozentsatz' WHEN 'W' THEN 'Prozentwert' WHEN 'G' THEN 'Grundwert' END,
  p6, g, w600, unit, level_before, level_after, typed,
  CASE input_error WHEN 'missing' THEN 0 WHEN 'no-number' THEN 1 WHEN 'no-denominator' THEN 2
    WHEN 'loose-numbers' THEN 3 WHEN 'wrong-unit' THEN 4 WHEN 'bad-denominator' THEN 5
    WHEN 'zero-denominator' THEN 255 END,
  correct, first_try,
  CASE mistake WHEN 'right' THEN 'richtig' WHEN 'x100' THEN 'Faktor 100'
    WHEN 'given' THEN 'gegebenen Wert übernommen' WHEN 'formula' THEN 'falsche Formel'
    WHEN 'rounded' THEN 'gerundet' WHEN 'other' THEN 'anderer Fehler' END,
  seconds FROM answer)sql",
                            "DROP TABLE answer",
                            "ALTER TABLE answer_1 RENAME TO answer",
                            "CREATE INDEX answer_by_game ON answer(game_id)",
                            "ALTER TABLE game DROP COLUMN assignment_id",
                            "ALTER TABLE game DROP COLUMN assignment_title",
                            "ALTER TABLE game DROP COLUMN assignment",
                            "ALTER TABLE game DROP COLUMN finished_at",
                            "PRAGMA user_version = 1",
                        });
}

}  // namespace results::test
