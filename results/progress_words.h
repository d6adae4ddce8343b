#pragma once

#include <string>
#include <vector>

#include "results/figures.h"

namespace results {

// A pupil's own progress in sentences a twelve-year-old understands: how much
// was practised, how often the first try was right, which kind of task is
// hardest, and the mistakes that come back most with what helps.
std::vector<std::string> ProgressInWords(const PupilFigures& pupil);

}  // namespace results
