#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drill/game.h"

namespace results::test {

// A pupil's scripted practice: `games` games of up to `tasks` tasks each,
// drawn and answered from `seed`: right, wrong, unreadable, checked again.
struct ScriptedPupil {
    std::string Login;
    int Games = 1;
    int Tasks = 10;
    uint32_t Seed = 1;
    int64_t FirstStart = 1'765'000'000;  // seconds since the epoch: December 2025
    // The last game's window did not close normally.
    bool LastGameCutOff = false;
};

// One check of a played game, as the game reported it.
struct PlayedCheck {
    drill::DrillState After;  // the game's state after the check
    std::string Typed;
    drill::CheckOutcome Outcome;
    int LevelReached = drill::LowestLevel;  // in this game so far
    double Seconds = 0;                     // from the task being set
    int64_t CheckedAt = 0;                  // seconds since the epoch
};

// What a scripted pupil's play reports, as it goes.
class PlayWatcher {
public:
    virtual ~PlayWatcher() = default;
    virtual void GameStarted(int64_t at) = 0;
    virtual void Checked(const PlayedCheck& check) = 0;
    // `endedAt` is empty for a window that did not close normally.
    virtual void GameEnded(const PlayedCheck* last, std::optional<int64_t> endedAt) = 0;
};

// Plays the pupil's games through the real drill.
void Play(const ScriptedPupil& pupil, PlayWatcher& watcher);

// UTC, ISO 8601 with seconds and a Z, as the record keeps times.
std::string IsoTime(int64_t secondsSinceEpoch);

}  // namespace results::test
