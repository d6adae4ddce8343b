#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "drill/problem.h"
#include "drill/random.h"

namespace drill::test {

// One expected draw: Random(n) and the value it returns.
struct Draw {
    int32_t n;
    int32_t value;
};

inline std::ostream& operator<<(std::ostream& out, const Draw& draw) {
    return out << "Random(" << draw.n << ") -> " << draw.value;
}

// Returns the scripted values in order and fails the running test as soon as
// the code under test draws differently than scripted. A failed draw returns 0,
// which is valid for every n, so the test can go on and report more.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<Draw> script) : script_(std::move(script)) {}

    void Append(const std::vector<Draw>& draws) {
        script_.insert(script_.end(), draws.begin(), draws.end());
    }

    int32_t Random(int32_t n) override {
        const std::size_t index = next_++;
        if (index >= script_.size()) {
            ADD_FAILURE() << "draw #" << index << " asks Random(" << n
                          << ") but the script has run dry after " << script_.size() << " draws";
            return 0;
        }
        const Draw& draw = script_[index];
        if (draw.n != n) {
            ADD_FAILURE() << "draw #" << index << " asks Random(" << n
                          << ") but the script expects " << draw;
            return 0;
        }
        if (draw.value < 0 || draw.value >= n) {
            ADD_FAILURE() << "draw #" << index << ": the script's " << draw << " is out of range";
            return 0;
        }
        return draw.value;
    }

    std::size_t Remaining() const { return next_ < script_.size() ? script_.size() - next_ : 0; }

private:
    std::vector<Draw> script_;
    std::size_t next_ = 0;
};

// The 36 decoration draws, every tile getting the same choice (2: a caption,
// no picture).
inline std::vector<Draw> DecorationDraws(int32_t choice = 2) {
    return std::vector<Draw>(36, Draw{5, choice});
}

// The draws of one NewTask at `level` that ask about the first rate of the
// table (1 %) and a base of 300 kg, so the task is: 1 % of 300 kg is 3 kg.
// G = 300 stays below 2000 after the reduction, so the unit comes from the
// nine-unit list, where index 1 is " kg".
inline std::vector<Draw> SimpleTaskDraws(int level, ProblemKind kind = ProblemKind::Prozentsatz) {
    const int32_t variants = kind == ProblemKind::Prozentwert ? 2 : 3;
    return {
        {3, static_cast<int32_t>(kind)},  // the kind of task
        {3, 0},                           // uniform draw of the rate index
        {6 * level, 0},                   // rate index 0
        {60, 0},                          // G = 300
        {9, 1},                           // " kg"
        {variants, 0},                    // first wording
    };
}

// The draw with which a correct first-try answer takes the `rank`-th of the
// `shown` covering tiles away.
inline std::vector<Draw> TakeTileDraw(int32_t shown, int32_t rank = 0) { return {{shown, rank}}; }

}  // namespace drill::test
