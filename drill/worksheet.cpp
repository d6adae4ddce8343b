/*
 * Checks a request for a worksheet and draws its tasks with their solutions. Both steps first
 * bring the wanted kinds into the game's order, so they agree on which kinds count. RequestFault
 * has to come before DrawSheet, which does not check the request itself.
 */
#include "drill/worksheet.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace drill {

std::vector<ProblemKind> InDrawOrder(const std::vector<ProblemKind>& kinds) {
    std::vector<ProblemKind> ordered;
    // Walking AllKinds rather than the request gives the fixed order and drops duplicates: {G, p,
    // G} becomes {p, G}.
    std::copy_if(AllKinds.begin(), AllKinds.end(), std::back_inserter(ordered),
                 [&](ProblemKind kind) {
                     return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
                 });
    return ordered;
}

std::string RequestFault(const SheetRequest& request, const Language& language) {
    const std::string lowest = std::to_string(LowestLevel);
    const std::string top = std::to_string(TopTaskLevel);
    // This test must precede the range test, which would also catch TopLevel and answer that there
    // is no such level. With 48 rates, 6 to a level, tasks end at level 8 and TopLevel is 9.
    if (request.Level == TopLevel) {
        return Fill(language.Say("Sheet",
                                 "Das Spiel endet, wenn es Stufe %1 erreicht, und zieht "
                                 "dort keine Aufgabe; wählen Sie eine Stufe von %2 bis "
                                 "%3"),
                    {std::to_string(TopLevel), lowest, top});
    }
    if (request.Level < LowestLevel || request.Level > TopTaskLevel) {
        return Fill(language.Say("Sheet", "Es gibt keine Stufe %1; wählen Sie eine von %2 bis %3"),
                    {std::to_string(request.Level), lowest, top});
    }
    if (request.Count < 1 || request.Count > MaxSheetTasks) {
        return Fill(language.Say("Sheet", "Ein Blatt hat 1 bis %1 Aufgaben, nicht %2"),
                    {std::to_string(MaxSheetTasks), std::to_string(request.Count)});
    }
    if (InDrawOrder(request.Kinds).empty()) {
        return language.Say("Sheet", "Ein Blatt braucht mindestens eine Aufgabenart: p, W oder G");
    }
    return {};
}

std::vector<SheetTask> DrawSheet(const SheetRequest& request, RandomSource& random) {
    const std::vector<ProblemKind> kinds = InDrawOrder(request.Kinds);
    std::vector<SheetTask> sheet;
    // A negative count converted to size_t would ask for an enormous reservation.
    sheet.reserve(static_cast<size_t>(std::max(request.Count, 0)));
    for (int i = 0; i < request.Count; ++i) {
        Problem task = DrawProblem(request.Level, kinds, random);
        // Solve reads the task, so it must run before the task is moved into the sheet.
        Solution answer = Solve(task);
        sheet.push_back({std::move(task), std::move(answer)});
    }
    return sheet;
}

}  // namespace drill
