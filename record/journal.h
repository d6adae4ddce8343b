#pragma once

#include <optional>
#include <string>

#include <QString>

#include "record/game_rows.h"
#include "record/sink.h"

namespace record {

// The learning record in its SQLite file, one game of it per Journal: the
// folder made private (0700), the file too (0600), write-ahead logging, the
// schema brought up to date, one transaction per entry. A file that is no
// SQLite database or fails its check is moved aside under a name with the
// date, and a new one is started. The record's file is kept for years and
// open while the game runs.
class Journal final : public Sink {
public:
    // The login name is the only thing the record holds about the person:
    // the user's own (looked up when the file is opened, off the game's
    // thread), unless one is given.
    explicit Journal(QString path, std::optional<std::string> login = std::nullopt);
    ~Journal() override = default;

    std::optional<std::string> Open() override;
    std::optional<std::string> Write(const Entry& entry) override;
    std::optional<std::string> Close() override;

private:
    QString path_;
    std::optional<std::string> login_;
    GameRows rows_;
};

}  // namespace record
