#include "drill/practice.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "drill/judge.h"
#include "drill/wrong_values.h"

namespace drill {
namespace {

// Draws a task may take to fit a target: enough that a level with any fitting
// task nearly always offers one (a rate in thirds asked for at level 6 comes
// about once in 40 draws), few enough that a sheet stays quick.
constexpr int CandidateDraws = 100;

// One place in three is left to the game's plain draw, so that a sheet is not
// all of one sort of number.
constexpr int TargetedOfEvery = 3;

// A value of at most two decimal places: what a pupil writes out without rounding.
bool HasTwoPlacesAtMost(const ExactValue& value) { return 100 % value.Denominator == 0; }

std::vector<ProblemKind> Without(const std::vector<ProblemKind>& kinds, ProblemKind focus) {
    std::vector<ProblemKind> others;
    std::copy_if(kinds.begin(), kinds.end(), std::back_inserter(others),
                 [focus](ProblemKind kind) { return kind != focus; });
    // Asked for the focus alone, every place asks for it.
    return others.empty() ? std::vector<ProblemKind>{focus} : others;
}

Problem DrawFitting(int level, const std::vector<ProblemKind>& kinds, std::optional<Mistake> target,
                    RandomSource& random) {
    Problem first = DrawProblem(level, kinds, random);
    if (!target || GivesAChance(first, *target)) return first;
    for (int draw = 1; draw < CandidateDraws; ++draw) {
        Problem candidate = DrawProblem(level, kinds, random);
        if (GivesAChance(candidate, *target)) return candidate;
    }
    // The level offers no such task: the first draw stands.
    return first;
}

}  // namespace

bool CanProvoke(Mistake mistake) {
    return mistake == Mistake::FactorHundred || mistake == Mistake::GivenValue ||
           mistake == Mistake::WrongFormula || mistake == Mistake::Rounded;
}

bool GivesAChance(const Problem& task, Mistake mistake) {
    constexpr int32_t Percent = 6;  // P6 is in sixths of a per cent
    switch (mistake) {
        case Mistake::FactorHundred: return task.P6 <= 10 * Percent || task.P6 > 100 * Percent;
        case Mistake::GivenValue:
            return task.P6 >= 90 * Percent && task.P6 <= 110 * Percent && task.P6 != 100 * Percent;
        case Mistake::WrongFormula: return task.Kind != ProblemKind::Prozentwert;
        case Mistake::Rounded: return !HasTwoPlacesAtMost(Exactly(AskedQuantity(task)));
        default: return false;
    }
}

std::vector<SheetTask> DrawPractice(const SheetRequest& request, const PracticeAim& aim,
                                    RandomSource& random) {
    if (aim.IsPlain()) return DrawSheet(request, random);
    const std::vector<ProblemKind> requested = InDrawOrder(request.Kinds);
    // A focus the request leaves out is no kind to ask for.
    const std::optional<ProblemKind> focus =
        aim.Focus && std::find(requested.begin(), requested.end(), *aim.Focus) != requested.end()
            ? aim.Focus
            : std::nullopt;
    const std::vector<ProblemKind> others = focus ? Without(requested, *focus) : requested;
    std::vector<Mistake> targets;
    std::copy_if(aim.Targets.begin(), aim.Targets.end(), std::back_inserter(targets), CanProvoke);

    std::vector<SheetTask> sheet;
    sheet.reserve(static_cast<size_t>(std::max(request.Count, 0)));
    std::size_t nextTarget = 0;
    for (int place = 0; place < request.Count; ++place) {
        const bool focused = focus && place % 2 == 0;
        const std::vector<ProblemKind> kinds = focused ? std::vector<ProblemKind>{*focus} : others;
        std::optional<Mistake> target;
        if (!targets.empty() && place % TargetedOfEvery != TargetedOfEvery - 1)
            target = targets[nextTarget++ % targets.size()];
        Problem task = DrawFitting(request.Level, kinds, target, random);
        Solution answer = Solve(task);
        sheet.push_back({std::move(task), std::move(answer)});
    }
    return sheet;
}

}  // namespace drill
