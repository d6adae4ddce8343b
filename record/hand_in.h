#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QString>

#include "record/entries.h"
#include "record/own_file.h"
#include "record/sink.h"

namespace record {

class HandInSnapshot;

// Where the work is after a check.
struct Delivery {
    QString Path;  // the file that holds every check so far; empty: none does
    bool InFallback = false;
    int Checks = 0;  // the checks written so far
    // Why the assignment's folder, or every folder, did not take the work.
    std::string Failure = {};
};

// Where a pupil's work on an assignment goes, and who the pupil is.
struct HandInPlace {
    QString Folder;  // as the assignment names it, resolved
    // For a folder that is missing or cannot be written; empty: the user's
    // (HandInFallbackFolder, looked up when it is opened).
    QString Fallback;
    std::string Login;  // empty: the user's own, looked up when it is opened
    AssignmentRef Assignment;
    // Told, on the writer's thread, after every check's write.
    std::function<void(const Delivery&)> Delivered;
};

// The hand-in of one play of an assignment: a closed SQLite file of the
// record's schema, written whole after every check (beside, then renamed), so
// that a collect at any moment takes a readable file with no log beside it.
// There is none before the first check. Where the assignment's folder does
// not take it (missing, full, gone), the whole work goes to the fallback
// folder at once; where nothing takes it, that is told and every later check
// tries again. The writer is never stopped by a folder.
class HandIn final : public Sink {
public:
    explicit HandIn(HandInPlace place);
    ~HandIn() override;

    std::optional<std::string> Open() override;
    std::optional<std::string> Write(const Entry& entry) override;
    std::optional<std::string> Close() override;

private:
    Delivery Deliver();
    std::variant<OwnFile, std::string> Claim(const QString& folder) const;

    HandInPlace place_;
    // Qt SQL stays out of the header: the game includes it without the module.
    std::unique_ptr<HandInSnapshot> snapshot_;
    std::optional<OwnFile> file_;
    bool inFallback_ = false;
};

// The readable part of a hand-in's name: "ben_7b-4711_2026-12-17T101500Z".
QString HandInStem(const std::string& login, const std::string& assignmentId, Time time);

}  // namespace record
