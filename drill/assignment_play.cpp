#include "drill/assignment_play.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace drill {

AssignmentPlay::AssignmentPlay(std::vector<Problem> tasks, int level)
    : tasks_(std::move(tasks)), level_(std::clamp(level, LowestLevel, TopLevel)) {}

const Problem& AssignmentPlay::Task(int number) const {
    const auto index = static_cast<std::size_t>(std::clamp(number, 1, Count()) - 1);
    return tasks_[index];
}

int AssignmentPlay::TilesUncovered(int rights, int covering) const {
    if (tasks_.empty()) return 0;
    // Rounded down, so that only the last right answer of a perfect run takes
    // the last tile.
    const int64_t share = int64_t{std::clamp(rights, 0, Count())} * covering / Count();
    return static_cast<int>(share);
}

}  // namespace drill
