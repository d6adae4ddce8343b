#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "drill/answer.h"
#include "drill/problem.h"
#include "drill/vocabulary.h"

namespace record {

// What the record holds, one entry per event of a game, each with its time;
// the record keeps times as UTC text in ISO 8601 ("2026-12-16T18:04:05Z"),
// written out by the writer, off the game's thread.
using Time = std::chrono::system_clock::time_point;

// The assignment a game plays, as its file names it.
struct AssignmentRef {
    std::string Id;
    std::string Title;
    // The whole assignment as its file holds it (drill::WriteAssignment), so
    // that a reader guesses nothing; empty where it is not known.
    std::string Text = {};
    // Its number of tasks: the check of the last one finishes the game.
    int Count = 0;
};

// The window became active: a game begins, free or of an assignment.
struct GameStart {
    Time Started;
    std::optional<AssignmentRef> Assignment = std::nullopt;
};

// One check, with the game's counters after it.
struct CheckEntry {
    Time CheckedAt;
    drill::ProblemKind Kind = drill::ProblemKind::Prozentsatz;
    int32_t P6 = 0;
    int32_t G = 0;
    int32_t W600 = 0;
    std::string Unit;
    std::string Question;           // as the game showed it
    std::optional<int> TaskNumber;  // its place in an assignment, from 1
    int LevelBefore = 1;
    int LevelAfter = 1;
    std::string Typed;
    std::optional<drill::InputError> InputError;
    bool Correct = false;
    bool FirstTry = false;
    std::optional<drill::Mistake> Mistake;  // none for an input error
    double Seconds = 0;                     // from the task being set
    int LevelReached = 1;
    int Successes = 0;
    int Attempts = 0;
    bool Won = false;
};

// The window closed normally.
struct GameEnd {
    Time Ended;
};

using Entry = std::variant<GameStart, CheckEntry, GameEnd>;

}  // namespace record
