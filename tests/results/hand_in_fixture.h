#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "drill/assignment.h"
#include "drill/vocabulary.h"
#include "record/entries.h"

namespace results::test {

// One check in a hand-in of the tasks "Wie viel sind 20 % von 150·n kg ?",
// whose right answer is 30·n kg.
struct HandInCheck {
    int Task = 1;
    std::string Typed = {};  // ignored for a right answer
    // Unreadable: an input error, no number.
    drill::Mistake Mistake = drill::Mistake::Right;
    bool FirstTry = true;
};

// Writes a file of one game of `login` with the real journal, at `at`
// seconds since the epoch: a hand-in of `assignment`, or without one a
// learning record, whose checks carry no task number. Returns what went
// wrong, empty when nothing did.
std::string WriteHandIn(const QString& path, const std::string& login,
                        const std::optional<record::AssignmentRef>& assignment, int64_t at,
                        const std::vector<HandInCheck>& checks);

// An assignment of `count` tasks at `level`, as a hand-in of schema 3 keeps it.
drill::Assignment HandInAssignment(const std::string& id, const std::string& title, int count,
                                   int level = 3);

// Sets what a file written above keeps of its assignment: the assignment's
// whole text in its games (none: a free game), and the time its last task was
// first checked, or none while it is only begun.
std::string SetAssignmentState(const QString& path,
                               const std::optional<drill::Assignment>& assignment,
                               const std::optional<std::string>& finishedAt);

// The question of task `task` as the hand-ins above show it.
std::string HandInQuestion(int task);

}  // namespace results::test
