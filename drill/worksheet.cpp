#include "drill/worksheet.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace drill {

std::vector<ProblemKind> InDrawOrder(const std::vector<ProblemKind>& kinds) {
    std::vector<ProblemKind> ordered;
    std::copy_if(AllKinds.begin(), AllKinds.end(), std::back_inserter(ordered),
                 [&](ProblemKind kind) {
                     return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
                 });
    return ordered;
}

std::string RequestFault(const SheetRequest& request) {
    const std::string levels = std::to_string(LowestLevel) + " to " + std::to_string(TopTaskLevel);
    if (request.Level == TopLevel) {
        return "the game ends when it reaches level " + std::to_string(TopLevel) +
               " and draws no task there; choose a level from " + levels + ".";
    }
    if (request.Level < LowestLevel || request.Level > TopTaskLevel) {
        return "there is no level " + std::to_string(request.Level) + "; choose one from " +
               levels + ".";
    }
    if (request.Count < 1 || request.Count > MaxSheetTasks) {
        return "a sheet holds 1 to " + std::to_string(MaxSheetTasks) + " tasks, not " +
               std::to_string(request.Count) + ".";
    }
    if (InDrawOrder(request.Kinds).empty()) {
        return "a sheet needs at least one kind of task: p, W or G.";
    }
    return {};
}

std::vector<SheetTask> DrawSheet(const SheetRequest& request, RandomSource& random) {
    const std::vector<ProblemKind> kinds = InDrawOrder(request.Kinds);
    std::vector<SheetTask> sheet;
    sheet.reserve(static_cast<size_t>(std::max(request.Count, 0)));
    for (int i = 0; i < request.Count; ++i) {
        Problem task = DrawProblem(request.Level, kinds, random);
        Solution answer = Solve(task);
        sheet.push_back({std::move(task), std::move(answer)});
    }
    return sheet;
}

}  // namespace drill
