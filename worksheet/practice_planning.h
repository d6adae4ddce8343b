#pragma once

#include <cstdint>
#include <vector>

#include "drill/language.h"
#include "reading/figures.h"
#include "worksheet/practice_plan.h"

// How a practice sheet follows what a record says: plain rules over a pupil's
// or a class's figures, which the reading of the files feeds. The plan's words
// (whom it is for, what it trains, why it is an ordinary sheet) are in the
// language given.
namespace worksheet {

// Fewer judged tasks than this say too little of a pupil to aim a sheet at:
// one slip would decide what a whole sheet trains.
inline constexpr int64_t FewestJudgedTasks = 10;

// The sheet for one pupil: at the level of the last check, a hand-in's at its
// assignment's level; with at least half
// of its tasks of the kind the pupil misses most when that kind stands out;
// the tips of the pupil's frequent mistakes and tasks that let them show.
PracticePlan PlanForPupil(const reading::PupilFigures& pupil,
                          const drill::Language& language = drill::German());

// The sheet for a class: at the lower middle of its pupils' last levels, with
// at least half of its tasks of the class's weakest kind, and the tip of its
// most frequent mistake with tasks that let it show; the heading names both.
PracticePlan PlanForClass(const std::vector<reading::PupilFigures>& pupils,
                          const drill::Language& language = drill::German());

}  // namespace worksheet
