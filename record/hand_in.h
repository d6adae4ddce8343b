#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "record/entries.h"
#include "record/sink.h"

namespace record {

// Where a pupil's work on an assignment goes, and who the pupil is.
struct HandInPlace {
    QString Folder;  // as the assignment names it, resolved
    // For a folder that is missing or cannot be written; empty: the user's
    // (HandInFallbackFolder, looked up when it is opened).
    QString Fallback;
    std::string Login;  // empty: the user's own, looked up when it is opened
    AssignmentRef Assignment;
    // Told, on the writer's thread, where the hand-in lies once it is made.
    std::function<void(const QString& path, bool inFallback)> Placed;
};

// The hand-in of one play of an assignment: a closed SQLite file of the
// record's schema, written whole after every entry (beside, then renamed), so
// that a collect at any moment takes a readable file with no log beside it.
// Its name is made of the login, the assignment and the time, in characters
// any system takes; it is created new and never overwrites anything.
class HandIn final : public Sink {
public:
    explicit HandIn(HandInPlace place);

    std::optional<std::string> Open() override;
    std::optional<std::string> Write(const Entry& entry) override;
    std::optional<std::string> Close() override;

private:
    std::optional<std::string> Claim(const QString& folder);
    std::optional<std::string> WriteWhole(const QString& path) const;

    HandInPlace place_;
    std::vector<Entry> entries_;
    QString path_;  // the claimed file
};

// The hand-in's file name without a number: "ben_7b-4711_2026-12-17T101500Z".
QString HandInStem(const std::string& login, const std::string& assignmentId, Time time);

}  // namespace record
