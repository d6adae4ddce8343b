#include "tests/results/record_fixture.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "results/cell_text.h"
#include "results/figures.h"

namespace results::test {
namespace {

class Connection {
public:
    explicit Connection(const QString& path) {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        database.setDatabaseName(path);
        if (!database.open()) Note(database.lastError().text());
    }
    ~Connection() {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    QSqlDatabase Database() const { return QSqlDatabase::database(name_, false); }

    void Run(QSqlQuery& query) {
        if (!query.exec()) Note(query.lastQuery() + ": " + query.lastError().text());
    }
    void Run(const QString& sql) {
        QSqlQuery query(Database());
        if (!query.exec(sql)) Note(sql + ": " + query.lastError().text());
    }
    // The first thing that went wrong.
    const std::string& Problem() const { return problem_; }

private:
    void Note(const QString& problem) {
        if (problem_.empty()) problem_ = problem.toStdString();
    }

    std::string problem_;
    QString name_ = QStringLiteral("fixture");
};

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

QStringList RecordSchema() {
    return {
        QStringLiteral("PRAGMA journal_mode=WAL"),
        QStringLiteral("PRAGMA user_version = 1"),
        QStringLiteral("CREATE TABLE pupil (id INTEGER PRIMARY KEY CHECK (id = 1), login TEXT NOT "
                       "NULL)"),
        QStringLiteral("CREATE TABLE game (id INTEGER PRIMARY KEY, started TEXT NOT NULL, ended "
                       "TEXT, level_reached INTEGER NOT NULL, successes INTEGER NOT NULL, attempts "
                       "INTEGER NOT NULL, won INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE answer (id INTEGER PRIMARY KEY, game_id INTEGER NOT NULL "
                       "REFERENCES game(id), checked_at TEXT NOT NULL, kind TEXT NOT NULL, p6 "
                       "INTEGER NOT NULL, g INTEGER NOT NULL, w600 INTEGER NOT NULL, unit TEXT NOT "
                       "NULL, level_before INTEGER NOT NULL, level_after INTEGER NOT NULL, typed "
                       "TEXT NOT NULL, input_error INTEGER, correct INTEGER NOT NULL, first_try "
                       "INTEGER NOT NULL, mistake TEXT, seconds REAL NOT NULL)"),
        QStringLiteral("CREATE INDEX answer_by_game ON answer(game_id)"),
    };
}

std::string WriteDatabase(const QString& path, const QStringList& statements) {
    Connection connection(path);
    for (const QString& statement : statements) connection.Run(statement);
    connection.Run(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return connection.Problem();
}

std::string WriteRecord(const QString& path, const std::string& login,
                        const std::vector<PlayedGame>& games) {
    if (std::string problem = WriteDatabase(path, RecordSchema()); !problem.empty()) return problem;
    Connection connection(path);
    connection.Run(QStringLiteral("BEGIN"));
    QSqlQuery pupil(connection.Database());
    pupil.prepare(QStringLiteral("INSERT INTO pupil VALUES (1, ?)"));
    pupil.addBindValue(Q(login));
    connection.Run(pupil);
    for (const PlayedGame& played : games) {
        QSqlQuery game(connection.Database());
        game.prepare(
            QStringLiteral("INSERT INTO game (started, ended, level_reached, successes, "
                           "attempts, won) VALUES (?, ?, ?, ?, ?, ?)"));
        game.addBindValue(Q(IsoTime(played.StartedAt)));
        game.addBindValue(played.ClosedNormally ? QVariant(Q(IsoTime(played.EndedAt)))
                                                : QVariant(QMetaType::fromType<QString>()));
        game.addBindValue(played.LevelReached);
        game.addBindValue(played.Final.Successes);
        game.addBindValue(played.Final.Attempts);
        game.addBindValue(played.Final.Ended ? 1 : 0);
        connection.Run(game);
        const QVariant gameId = game.lastInsertId();
        for (const PlayedCheck& check : played.Checks) {
            const drill::CheckOutcome& outcome = check.Outcome;
            QSqlQuery answer(connection.Database());
            answer.prepare(QStringLiteral(
                "INSERT INTO answer (game_id, checked_at, kind, p6, g, w600, unit, level_before, "
                "level_after, typed, input_error, correct, first_try, mistake, seconds) VALUES "
                "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            answer.addBindValue(gameId);
            answer.addBindValue(Q(IsoTime(check.CheckedAt)));
            answer.addBindValue(ToQString(KindName(check.Task.Kind)));
            answer.addBindValue(check.Task.P6);
            answer.addBindValue(check.Task.G);
            answer.addBindValue(check.Task.W600);
            answer.addBindValue(Q(check.Task.UnitText).trimmed());
            answer.addBindValue(outcome.LevelBefore);
            answer.addBindValue(outcome.LevelAfter);
            answer.addBindValue(Q(check.Typed));
            answer.addBindValue(outcome.Error ? QVariant(int{*outcome.Error})
                                              : QVariant(QMetaType::fromType<int>()));
            answer.addBindValue(outcome.Correct ? 1 : 0);
            answer.addBindValue(outcome.FirstTry ? 1 : 0);
            answer.addBindValue(outcome.Error ? QVariant(QMetaType::fromType<QString>())
                                              : QVariant(Q(check.Mistake)));
            answer.addBindValue(check.Seconds);
            connection.Run(answer);
        }
    }
    connection.Run(QStringLiteral("COMMIT"));
    connection.Run(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return connection.Problem();
}

}  // namespace results::test
