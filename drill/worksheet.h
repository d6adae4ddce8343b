#pragma once

#include <string>
#include <vector>

#include "drill/judge.h"
#include "drill/language.h"
#include "drill/problem.h"
#include "drill/random.h"
#include "drill/vocabulary.h"

namespace drill {

// A sheet holds as many tasks as a lesson can use; more would only be a longer
// printout.
inline constexpr int MaxSheetTasks = 60;

// What a teacher asks of a worksheet. The levels are those at which the game
// draws tasks: reaching the top level ends the game before any task is drawn.
struct SheetRequest {
    int Level = LowestLevel;
    int Count = 10;
    std::vector<ProblemKind> Kinds{AllKinds.begin(), AllKinds.end()};
};

// One task of a sheet: the task as the game draws and asks it, and its answer
// as the game's correction shows it.
struct SheetTask {
    Problem Task;
    Solution Answer;
};

// The allowed kinds in the order of the game's draw, each once, so that a sheet
// of every kind draws exactly as the game does, however the kinds were listed.
std::vector<ProblemKind> InDrawOrder(const std::vector<ProblemKind>& kinds);

// What is wrong with the request, in a sentence in `language` for the one who
// made it, without its full stop, so that it may end a longer one; empty when
// the game can set such a sheet.
std::string RequestFault(const SheetRequest& request, const Language& language = German());

// The tasks of the sheet, drawn with the game's own calls: the kind among the
// allowed ones as the game draws it, the numbers at the level, the question.
// The same draws give the same sheet. The request must have no fault.
std::vector<SheetTask> DrawSheet(const SheetRequest& request, RandomSource& random);

}  // namespace drill
