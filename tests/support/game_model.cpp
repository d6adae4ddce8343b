/*
 * Keeps a second tally of a game beside the drill's own and reports where the two part. A caller
 * announces each task with TaskStarted, turns the typed text into an Outcome with ExpectedOutcome
 * and passes it to Checked, then compares with Disagreement and CheckTiles. Checked moves the
 * range of covering tiles and CheckTiles narrows it to the real count, so the next check starts
 * from a known number.
 */
#include "tests/support/game_model.h"

#include <algorithm>
#include <variant>

#include "drill/answer.h"
#include "drill/judge.h"
#include "tests/support/level_rule.h"

namespace drill::test {

namespace {

template <typename Value>
std::string Differs(const char* what, Value shown, Value expected) {
    // Flags work here too: a bool is promoted to int and printed as 0 or 1.
    return std::string(what) + " is " + std::to_string(shown) + ", expected " +
           std::to_string(expected);
}

}  // namespace

Outcome ExpectedOutcome(const Problem& problem, const std::string& typed) {
    const auto read = ReadAnswer(typed);
    if (const auto* error = std::get_if<InputError>(&read)) {
        // An empty answer is kept apart from other reading errors because only it raises
        // EmptyCount.
        return *error == ieMissing ? Outcome::Missing : Outcome::Rejected;
    }
    const Verdict verdict = Judge(problem, std::get<Answer>(read));
    // A unit or denominator the judge refuses counts as rejected, not wrong, so it leaves the
    // first try open.
    if (verdict.Error) return Outcome::Rejected;
    return verdict.Correct ? Outcome::Right : Outcome::Wrong;
}

int CountShown(const std::array<Tile, TileCount>& tiles) {
    return static_cast<int>(
        std::count_if(tiles.begin(), tiles.end(), [](const Tile& tile) { return tile.Shown; }));
}

void GameModel::TaskStarted() {
    // Counts tasks, not checks, so the open task already weighs as a non-success when Checked
    // works out the level.
    ++Attempts;
    FirstTry = true;
}

bool GameModel::Checked(Outcome outcome) {
    // Has to be read before the switch, which clears FirstTry on a right answer.
    const bool scores = outcome == Outcome::Right && FirstTry;
    switch (outcome) {
        // The increment stands first so that it still runs once Sabotaged is set. The fifth empty
        // answer sets the flag for good; a rejected one restarts the count, while right and wrong
        // ones leave it alone.
        case Outcome::Missing: Sabotaged = ++EmptyCount >= 5 || Sabotaged; break;
        case Outcome::Rejected: EmptyCount = 0; break;
        case Outcome::Right:
        case Outcome::Wrong: FirstTry = false; break;
    }
    if (scores) {
        ++Successes;
        // Tested before the range is lowered: a score that takes the last tile from 1 to 0 does
        // not end the game, the next score does.
        Ended = Ended || ShownHigh == 0;
        ShownLow = std::max(ShownLow - 1, 0);
        ShownHigh = std::max(ShownHigh - 1, 0);
    } else if (ShownHigh < 26) {
        // Below 26 some tile that may return is always away.
        ++ShownLow;
        ++ShownHigh;
    } else if (ShownHigh == 26) {
        // From 26 the tile may or may not find a place, so only the upper end moves, giving
        // 26..27. At 27 nothing changes.
        ShownHigh = 27;
    }
    Level = LevelFor(Successes, Attempts - Successes);
    Ended = Ended || Level == 9;
    return scores;
}

std::string GameModel::Disagreement(const DrillState& state) const {
    if (state.Successes != Successes) return Differs("Successes", state.Successes, Successes);
    if (state.Attempts != Attempts) return Differs("Attempts", state.Attempts, Attempts);
    if (state.EmptyCount != EmptyCount) return Differs("EmptyCount", state.EmptyCount, EmptyCount);
    if (state.FirstTry != FirstTry) return Differs("FirstTry", state.FirstTry, FirstTry);
    if (state.Level < 1 || state.Level > 9) {
        // Comes before the comparison with the model, so a level out of range gets its own
        // message.
        return "Level is " + std::to_string(state.Level) + ", outside 1..9";
    }
    if (state.Level != Level) return Differs("Level", state.Level, Level);
    return {};
}

std::string GameModel::CheckTiles(const std::array<Tile, TileCount>& tiles) {
    const int shown = CountShown(tiles);
    if (shown < ShownLow || shown > ShownHigh) {
        return "the number of covering tiles is " + std::to_string(shown) + ", expected " +
               std::to_string(ShownLow) + ".." + std::to_string(ShownHigh);
    }
    // A range of 26..27 with 27 tiles counted becomes 27..27, so a following score must show
    // exactly 26.
    ShownLow = ShownHigh = shown;
    return {};
}

}  // namespace drill::test
