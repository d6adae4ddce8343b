#pragma once

#include <optional>
#include <string>

#include <QString>

#include "record/sink.h"

namespace record {

// The record in its SQLite file, one game of it per Journal: the folder made
// private (0700), the file too (0600), write-ahead logging, the schema brought
// up to date, one transaction per entry. A file that is no SQLite database or
// fails its check is moved aside under a name with the date, and a new one is
// started.
enum class JournalKind {
    // The user's record, kept for years.
    Record,
    // A file written whole in one go and then closed, such as a hand-in: the
    // caller makes it, and it is neither made private, nor checked, nor given
    // a log or a journal beside it (a failed write leaves a file the caller
    // throws away).
    Snapshot,
};

class Journal final : public Sink {
public:
    // The login name is the only thing the record holds about the person:
    // the user's own (looked up when the file is opened, off the game's
    // thread), unless one is given.
    explicit Journal(QString path, std::optional<std::string> login = std::nullopt,
                     JournalKind kind = JournalKind::Record);
    ~Journal() override;

    std::optional<std::string> Open() override;
    std::optional<std::string> Write(const Entry& entry) override;
    std::optional<std::string> Close() override;

private:
    std::optional<std::string> Connect();
    void Disconnect();
    std::optional<std::string> Prepare();
    std::optional<std::string> Insert(const GameStart& start);
    std::optional<std::string> Insert(const CheckEntry& check);
    std::optional<std::string> Insert(const GameEnd& end);

    QString path_;
    QString connection_;
    std::optional<std::string> login_;
    JournalKind kind_;
    qint64 gameId_ = 0;
};

}  // namespace record
