/*
 * Plays back a fixed list of draws in place of chance, and builds the lists that tests put into
 * it. Each call to Random uses up one entry, holds the asked range against it, and returns its
 * value or reports the mismatch and returns 0. The entries are matched by position, so lists
 * appended one after another must follow the order in which the game draws.
 */
#include "tests/support/random_sources.h"

#include <sstream>
#include <utility>

#include "drill/mosaic.h"

namespace drill::test {

ScriptedRandom::ScriptedRandom(StrayDrawReport report, std::vector<Draw> script)
    : report_(std::move(report)), script_(std::move(script)) {}

void ScriptedRandom::Append(const std::vector<Draw>& draws) {
    script_.insert(script_.end(), draws.begin(), draws.end());
}

int32_t ScriptedRandom::Random(int32_t n) {
    // The position moves on even for a stray draw, so one wrong range does not shift the entries
    // after it. Draws past the end count too: entries appended later are skipped by as many.
    const std::size_t index = next_++;
    std::ostringstream what;
    what << "draw #" << index << " ";
    if (index >= script_.size()) {
        what << "asks Random(" << n << ") but the script has run dry after " << script_.size()
             << " draws";
    } else if (const Draw& draw = script_[index]; draw.n != n) {
        what << "asks Random(" << n << ") but the script expects " << draw;
    } else if (draw.value < 0 || draw.value >= n) {
        what << "of the script, " << draw << ", is out of range";
    } else {
        return draw.value;
    }
    report_(what.str());
    return 0;
}

std::size_t ScriptedRandom::Remaining() const {
    // next_ can pass the size once the script has run dry, and the unsigned difference would then
    // wrap to a huge number.
    return next_ < script_.size() ? script_.size() - next_ : 0;
}

std::vector<Draw> PhotoDraw(int32_t photo) { return {{8, photo}}; }

std::vector<Draw> DecorationDraws(int32_t choice) {
    return std::vector<Draw>(TileCount, Draw{5, choice});
}

// G = 300 stays below 2000 after the reduction, so the unit comes from the
// nine-unit list, where index 1 is " kg".
std::vector<Draw> SimpleTaskDraws(int level, ProblemKind kind) {
    const int32_t variants = kind == ProblemKind::Prozentwert ? 2 : 3;
    return {
        {3, static_cast<int32_t>(kind)},  // the kind of task
        {3, 0},                           // uniform draw of the rate index
        {RatesPerLevel * level, 0},       // rate index 0
        {60, 0},                          // G = 300
        {9, 1},                           // " kg"
        {variants, 0},                    // first wording
    };
}

std::vector<Draw> TakeTileDraw(int32_t shown, int32_t rank) { return {{shown, rank}}; }

}  // namespace drill::test
