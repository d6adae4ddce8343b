#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drill/game.h"
#include "results/figures.h"

namespace results::test {

// One check of a played game, as the game reported it.
struct PlayedCheck {
    drill::Problem Task;
    std::string Typed;
    drill::CheckOutcome Outcome;
    std::string Mistake;  // the record's word: "richtig", a kind of mistake, empty when unreadable
    double Seconds = 0;
    int64_t CheckedAt = 0;  // seconds since the epoch
};

// One game played through the real drill, with its own counters at the end.
struct PlayedGame {
    int64_t StartedAt = 0;  // seconds since the epoch
    int64_t EndedAt = 0;
    std::vector<PlayedCheck> Checks;
    drill::DrillState Final;
    int LevelReached = drill::LowestLevel;
    bool ClosedNormally = true;
};

// A pupil's scripted practice: `games` games of up to `tasks` tasks each,
// drawn and answered from `seed`, right, wrong, unreadable or checked again.
struct ScriptedPupil {
    std::string Login;
    int Games = 1;
    int Tasks = 10;
    uint32_t Seed = 1;
    int64_t FirstStart = 1'765'000'000;  // December 2025
};

std::vector<PlayedGame> Play(const ScriptedPupil& pupil);

// The figures the games' own counters and reports give, worked out apart
// from any record.
PupilFigures ExpectedFigures(const std::string& login, const std::vector<PlayedGame>& games);

// UTC, ISO 8601 with seconds and a Z, as the record keeps times.
std::string IsoTime(int64_t secondsSinceEpoch);

}  // namespace results::test
