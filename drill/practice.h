#pragma once

#include <optional>
#include <vector>

#include "drill/random.h"
#include "drill/vocabulary.h"
#include "drill/worksheet.h"

namespace drill {

// What a practice sheet trains beyond an ordinary sheet of the same request:
// a kind the pupil misses most, and kinds of mistake to give a chance to show.
struct PracticeAim {
    // At least half of the tasks ask for it.
    std::optional<ProblemKind> Focus;
    // Mistakes whose tasks are preferred, in turn; only those a task can
    // provoke (see CanProvoke) have any effect.
    std::vector<Mistake> Targets;

    bool IsPlain() const { return !Focus && Targets.empty(); }
};

// The mistake has a task of its own: one where it is tempting and shows.
bool CanProvoke(Mistake mistake);

// The task gives the mistake a good chance to show: for "Faktor 100" a rate
// of 10 % or less or above 100 %, for a copied given value a rate near
// 100 %, for a wrong formula a formula to be turned round (rate or base
// asked), for rounding a result of more than two decimal places or none
// that ends.
bool GivesAChance(const Problem& task, Mistake mistake);

// The practice sheet's tasks: every one drawn at the request's level with the
// game's own calls and solved by the game's correction. Of the tasks at even
// places (the first, third, …) the focus kind is asked, of the others the
// remaining requested kinds (a focus the request leaves out is passed over);
// two places in three prefer, in turn, a task that gives a target a chance,
// chosen from up to 100 draws of the same source. The same draws give the
// same sheet; a plain aim gives DrawSheet's. The request must have no fault.
std::vector<SheetTask> DrawPractice(const SheetRequest& request, const PracticeAim& aim,
                                    RandomSource& random);

}  // namespace drill
