#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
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

// Told what went wrong when a draw strays from the script; each test framework
// brings its own way to fail the running test.
using StrayDrawReport = std::function<void(const std::string& what)>;

// Returns the scripted values in order and reports every draw that differs
// from the script: another range, a draw past its end, or a scripted value
// outside the range. Such a draw returns 0, which is valid for every n, so
// that a test can go on and report more.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(StrayDrawReport report, std::vector<Draw> script = {});

    void Append(const std::vector<Draw>& draws);
    int32_t Random(int32_t n) override;
    std::size_t Remaining() const;

private:
    StrayDrawReport report_;
    std::vector<Draw> script_;
    std::size_t next_ = 0;
};

// Uniform draws from a fixed seed: a long game that repeats run after run.
using drill::SeededRandom;

// The draws of the game that tests script again and again.

// The photo a window loads at its first activation: talmi-(photo + 1).jpg.
std::vector<Draw> PhotoDraw(int32_t photo);

// The 36 decoration draws of the first task, every tile getting the same
// choice (2: a caption, no picture).
std::vector<Draw> DecorationDraws(int32_t choice = 2);

// The draws of one NewTask at `level` that ask about the first rate of the
// table (1 %) and a base of 300 kg, so the task is: 1 % of 300 kg is 3 kg.
std::vector<Draw> SimpleTaskDraws(int level, ProblemKind kind = ProblemKind::Prozentsatz);

// The draw with which a correct first-try answer takes the `rank`-th of the
// `shown` covering tiles away.
std::vector<Draw> TakeTileDraw(int32_t shown, int32_t rank = 0);

}  // namespace drill::test
