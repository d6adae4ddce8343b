#pragma once

#include <optional>
#include <string>

#include <QString>

#include "record/entries.h"
#include "record/game_rows.h"

namespace record {

// The hand-in's database, kept in memory while the assignment is played: each
// entry is inserted once, and every copy to disk writes the whole database in
// one step, so that writing it costs the same at the 60th check as at the
// first, bar its few pages.
class HandInSnapshot {
public:
    std::optional<std::string> Open(const std::string& login);
    std::optional<std::string> Write(const Entry& entry);
    // Writes the whole database into `path`, a file that is empty or not yet
    // there, in one transaction; it is neither synced nor closed here.
    std::optional<std::string> CopyTo(const QString& path) const;
    // The checks written so far.
    int Checks() const { return checks_; }

private:
    GameRows rows_;
    int checks_ = 0;
};

}  // namespace record
