// A record of the first schema, which kept German display words, is brought
// to today's codes by the next game that records into it: every answer kept
// and converted, in one transaction.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <QDir>
#include <QStringList>

#include "record/journal.h"
#include "record/stored_schema.h"
#include "tests/record/record_place.h"
#include "tests/record/record_reader.h"

namespace record::test {
namespace {

// A file as the first schema wrote it: one game with a check of each kind of
// mistake and of input error, and one whose words the game never wrote.
const QStringList FirstSchemaFile{
    "PRAGMA journal_mode = WAL",
    R"sql(CREATE TABLE pupil (id INTEGER PRIMARY KEY CHECK (id = 1), login TEXT NOT NULL))sql",
    R"sql(CREATE TABLE game (id INTEGER PRIMARY KEY, started TEXT NOT NULL, ended TEXT,
        level_reached INTEGER NOT NULL, successes INTEGER NOT NULL,
        attempts INTEGER NOT NULL, won INTEGER NOT NULL))sql",
    R"sql(CREATE TABLE answer (id INTEGER PRIMARY KEY, game_id INTEGER NOT NULL REFERENCES game(id),
        checked_at TEXT NOT NULL, kind TEXT NOT NULL, p6 INTEGER NOT NULL, g INTEGER NOT NULL,
        w600 INTEGER NOT NULL, unit TEXT NOT NULL, level_before INTEGER NOT NULL,
        level_after INTEGER NOT NULL, typed TEXT NOT NULL, input_error INTEGER,
        correct INTEGER NOT NULL, first_try INTEGER NOT NULL, mistake TEXT,
        seconds REAL NOT NULL))sql",
    "CREATE INDEX answer_by_game ON answer(game_id)",
    "INSERT INTO pupil VALUES (1, 'ben')",
    "INSERT INTO game VALUES (1, '2026-12-01T10:00:00Z', '2026-12-01T10:20:00Z', 2, 1, 9, 0)",
    R"sql(INSERT INTO answer VALUES
        (1, 1, '2026-12-01T10:01:00Z', 'Prozentwert', 120, 150, 18000, 'kg', 1, 1, '30 kg', NULL, 1, 1, 'richtig', 12.5),
        (2, 1, '2026-12-01T10:02:00Z', 'Prozentwert', 120, 150, 18000, 'kg', 1, 1, '3000 kg', NULL, 0, 1, 'Faktor 100', 3),
        (3, 1, '2026-12-01T10:03:00Z', 'Grundwert', 120, 150, 18000, 'kg', 1, 1, '30 kg', NULL, 0, 1, 'gegebenen Wert übernommen', 4),
        (4, 1, '2026-12-01T10:04:00Z', 'Prozentsatz', 120, 150, 18000, 'kg', 1, 1, '5 %', NULL, 0, 1, 'falsche Formel', 5),
        (5, 1, '2026-12-01T10:05:00Z', 'Prozentwert', 120, 150, 18000, 'kg', 1, 1, '29,8 kg', NULL, 0, 0, 'gerundet', 6),
        (6, 1, '2026-12-01T10:06:00Z', 'Prozentwert', 120, 150, 18000, 'kg', 1, 2, '7 kg', NULL, 0, 0, 'anderer Fehler', 7),
        (7, 1, '2026-12-01T10:07:00Z', 'Grundwert', 120, 150, 18000, 'kg', 2, 2, '', 0, 0, 1, NULL, 8),
        (8, 1, '2026-12-01T10:08:00Z', 'Grundwert', 120, 150, 18000, 'kg', 2, 2, 'abc', 1, 0, 1, NULL, 9),
        (9, 1, '2026-12-01T10:09:00Z', 'Grundwert', 120, 150, 18000, 'kg', 2, 2, '3/0 kg', 255, 0, 1, NULL, 10),
        (10, 1, '2026-12-01T10:10:00Z', 'Zinssatz', 120, 150, 18000, 'kg', 2, 2, '1 kg', 7, 0, 1, 'geraten', 11))sql",
    "PRAGMA user_version = 1",
};

// What stays as it was, every column but the converted ones.
const QString Unchanged = QStringLiteral(
    "SELECT id, game_id, checked_at, p6, g, w600, unit, level_before, level_after, typed, "
    "correct, first_try, seconds FROM answer ORDER BY id");

class MigrationTest : public RecordPlace {
protected:
    void SetUp() override {
        RecordPlace::SetUp();
        ASSERT_TRUE(QDir().mkpath(Folder()));
    }

    void WriteFirstSchema(const QStringList& more = {}) {
        const RecordReader file(path);
        for (const QString& statement : FirstSchemaFile + more) file.Rows(statement);
        ASSERT_EQ(file.Value("SELECT count(*) FROM answer"), "10");
        ASSERT_EQ(file.Value("PRAGMA user_version"), "1");
    }

    std::optional<std::string> OpenAsAGame() {
        Journal journal(path, "ben");
        const std::optional<std::string> failure = journal.Open();
        journal.Close();
        return failure;
    }
};

TEST_F(MigrationTest, EveryAnswerIsKeptWithItsWordsTurnedIntoCodes) {
    WriteFirstSchema();
    const QList<QStringList> before = RecordReader(path).Rows(Unchanged);
    ASSERT_EQ(before.size(), 10);

    ASSERT_EQ(OpenAsAGame(), std::nullopt);

    const RecordReader file(path);
    EXPECT_EQ(file.Value("PRAGMA user_version").toInt(), SchemaVersion);
    EXPECT_EQ(file.Value("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(file.Rows(Unchanged), before);
    const QList<QStringList> converted{
        {"1", "W", "", "NULL", "right"},
        {"2", "W", "", "NULL", "x100"},
        {"3", "G", "", "NULL", "given"},
        {"4", "p", "", "NULL", "formula"},
        {"5", "W", "", "NULL", "rounded"},
        {"6", "W", "", "NULL", "other"},
        {"7", "G", "", "missing", "NULL"},
        {"8", "G", "", "no-number", "NULL"},
        {"9", "G", "", "zero-denominator", "NULL"},
        // What the first schema should not have held is kept, for the reader
        // to tell foreign, rather than lost.
        {"10", "Zinssatz", "", "7", "geraten"},
    };
    EXPECT_EQ(file.Rows("SELECT id, kind, question, input_error, mistake FROM answer ORDER BY id"),
              converted);
    EXPECT_EQ(file.Rows("SELECT login FROM pupil"), (QList<QStringList>{{"ben"}}));
    EXPECT_EQ(file.Value("SELECT count(*) FROM game"), "1");
    // A game of an older file knows neither its assignment's text nor its end.
    EXPECT_EQ(file.Rows("SELECT assignment IS NULL, finished_at IS NULL FROM game"),
              (QList<QStringList>{{"1", "1"}}));
    EXPECT_EQ(file.Value("SELECT count(*) FROM sqlite_schema WHERE name = 'answer_by_game'"), "1");
}

// A migration that fails half-way leaves the file as the first schema had it.
TEST_F(MigrationTest, AFailedMigrationChangesNothing) {
    WriteFirstSchema({"CREATE TABLE answer_2 (in_the_way TEXT)"});
    const QList<QStringList> before = RecordReader(path).Rows("SELECT * FROM answer ORDER BY id");

    EXPECT_NE(OpenAsAGame(), std::nullopt);

    const RecordReader file(path);
    EXPECT_EQ(file.Value("PRAGMA user_version"), "1");
    EXPECT_EQ(file.Rows("SELECT * FROM answer ORDER BY id"), before);
    EXPECT_EQ(file.Value("SELECT count(*) FROM answer_2"), "0");
}

TEST_F(MigrationTest, AFileOfTodaysSchemaIsNotMigratedAgain) {
    WriteFirstSchema();
    ASSERT_EQ(OpenAsAGame(), std::nullopt);
    const QList<QStringList> once = RecordReader(path).Rows("SELECT * FROM answer ORDER BY id");
    ASSERT_EQ(OpenAsAGame(), std::nullopt);
    EXPECT_EQ(RecordReader(path).Rows("SELECT * FROM answer ORDER BY id"), once);
}

}  // namespace
}  // namespace record::test
