#pragma once

#include <optional>
#include <string>

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include "record/entries.h"

namespace record {

// SQLite's primary result code of a failure.
int PrimaryCode(const QSqlError& error);
// Why SQLite failed, in words for the user.
std::string Explain(const QSqlError& error);

// The record's tables over a connection of their own, as the learning record
// and the hand-in's snapshot both fill them: the schema brought up to date
// with the pupil, then one game's start, checks and end, each in one
// transaction. Used on one thread only, as Qt wants a connection.
class GameRows {
public:
    GameRows();
    ~GameRows();
    GameRows(const GameRows&) = delete;
    GameRows& operator=(const GameRows&) = delete;

    // A file, or ":memory:".
    std::optional<std::string> Connect(const QString& path);
    void Disconnect();
    bool Connected() const;
    QSqlDatabase Database() const;

    // The journal mode set, the schema and the pupil in one transaction taken
    // for writing at once, so that two games starting together wait for each
    // other rather than fail. A newer file is left exactly as it is.
    std::optional<std::string> Prepare(const QString& journalMode, const std::string& login);
    std::optional<std::string> Write(const Entry& entry);

private:
    std::optional<std::string> Insert(const GameStart& start);
    std::optional<std::string> Insert(const CheckEntry& check);
    std::optional<std::string> Insert(const GameEnd& end);

    const QString connection_;
    qint64 gameId_ = 0;
    int taskCount_ = 0;  // of the assignment played; 0 for a free game
};

}  // namespace record
