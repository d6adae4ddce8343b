#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drill/assignment.h"
#include "drill/problem.h"
#include "reading/mistake.h"
#include "reading/task_figures.h"

namespace reading {

using drill::AllKinds;

// part of whole in per cent; nothing when there is no whole to take it of.
std::optional<double> Percent(int64_t part, int64_t whole);

// Tasks of one kind that were judged, and how many of them were right at the
// first check.
struct KindTally {
    int64_t Tasks = 0;
    int64_t RightFirstTime = 0;
};

// Checks of one record that agree in everything the figures ask of them.
// The kinds are nothing where the record holds a code it should not.
struct CheckGroup {
    std::optional<drill::ProblemKind> Kind;
    bool FirstTry = false;
    bool Correct = false;
    bool Unreadable = false;  // an input error: the answer was not judged
    // Refused by the game only for its whole part 0, and diagnosed by its value.
    bool Refused = false;
    std::optional<Mistake> Diagnosis;
    int64_t Count = 0;
};

// What one pupil's record says, summed up.
struct PupilFigures {
    std::string Login;
    // The assignment whose hand-in this is; empty for a learning record,
    // whose games may be free or of many assignments.
    std::string AssignmentId;
    std::string AssignmentTitle;
    // The assignment as the hand-in keeps it; nothing for a learning record
    // and for a hand-in of an older version, which did not keep it.
    std::optional<drill::Assignment> Assignment;
    // When the assignment's last task was first checked (UTC, ISO 8601);
    // empty while it is only begun, and where the hand-in does not tell.
    std::string FinishedAt;
    // Hand-ins of the pupil for this assignment, one of them counted.
    int Attempts = 1;
    // Every check the file holds, repeated ones too: how much an attempt did.
    int64_t Checks = 0;
    // Wrong answers the game refused only for their whole part 0; counted
    // among the mistakes by their value.
    int64_t RefusedAnswers = 0;
    int64_t Games = 0;
    // The games' own counters: tasks started and tasks right at the first
    // check, as the pupil saw them.
    int64_t Tasks = 0;
    int64_t Successes = 0;
    std::array<KindTally, AllKinds.size()> ByKind{};
    int HighestLevel = 0;  // 0 before the first game
    // The level after the last check, where the pupil would go on; 0 before
    // the first check.
    int LastLevel = 0;
    std::string LastPlayed;  // UTC, ISO 8601; empty before the first game
    MistakeCounts Mistakes{};
    // Checks whose kind or mistake the record names in codes it should not
    // hold: left out of the figures, and worth a doubt.
    int64_t ForeignChecks = 0;
    // A hand-in's answers task by task; empty for a learning record.
    AssignmentWork Work;

    bool Finished() const { return !FinishedAt.empty(); }
    // The tasks the assignment sets; 0 where the file does not tell.
    int TasksSet() const { return Assignment ? Assignment->Request.Count : 0; }

    std::optional<double> FirstTimeRate() const { return Percent(Successes, Tasks); }
    std::optional<double> FirstTimeRate(drill::ProblemKind kind) const;
    // The mistake made most often; the first of drill::WrongAnswerKinds among
    // equals; nothing without a mistake.
    std::optional<Mistake> MostFrequentMistake() const;
    // The mistakes made, most frequent first.
    std::vector<Mistake> MistakesByFrequency() const;
};

void AddChecks(PupilFigures& figures, const CheckGroup& group);

// The kind of a wrong answer as the figures count it: unreadable for an input
// error, else its diagnosis; nothing for a diagnosis no wrong answer has.
std::optional<Mistake> WrongAnswerKind(bool unreadable, std::optional<Mistake> diagnosis);

// Every pupil's mistakes added up.
MistakeCounts ClassMistakes(const std::vector<PupilFigures>& pupils);

}  // namespace reading
