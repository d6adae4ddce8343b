#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
    // Hand-ins of the pupil for this assignment: the latest is counted.
    int Attempts = 1;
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
