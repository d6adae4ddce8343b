#pragma once

#include <cstddef>
#include <vector>

#include "drill/problem.h"

namespace drill {

// The rules an assignment is played by where they differ from the free game's:
// its tasks in order, its level from the first task to the last, and its end
// after the check of its last task; neither the empty mosaic nor the top level
// ends it sooner. The photo uncovers in step with the right answers, so that a
// pupil with every task right sees all of it, and one with half right half.
class AssignmentPlay {
public:
    AssignmentPlay(std::vector<Problem> tasks, int level);

    int Level() const { return level_; }
    int Count() const { return static_cast<int>(tasks_.size()); }
    // The task of `number`, counted from 1; past the last, which the window
    // never offers, the last again.
    const Problem& Task(int number) const;
    bool IsLast(int number) const { return number >= Count(); }

    // How many of the `covering` tiles are taken away after `rights` right
    // first tries.
    int TilesUncovered(int rights, int covering) const;

private:
    std::vector<Problem> tasks_;
    int level_;
};

}  // namespace drill
