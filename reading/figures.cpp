/*
 * Adds up the checks of a record and derives rates and rankings from the sums. AddChecks sorts
 * each group of like checks into the tallies of a PupilFigures, weighted by the group's count; the
 * rates and mistake lists only read those tallies.
 */
#include "reading/figures.h"

#include <algorithm>

namespace reading {
namespace {

KindTally& TallyOf(PupilFigures& figures, drill::ProblemKind kind) {
    return figures.ByKind[static_cast<std::size_t>(kind)];
}

}  // namespace

std::optional<double> Percent(int64_t part, int64_t whole) {
    // Nothing, not 0 per cent, when there is no whole, which also avoids a division by zero. 3 of
    // 4 gives 75.
    if (whole <= 0) return std::nullopt;
    return 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

std::optional<double> PupilFigures::FirstTimeRate(drill::ProblemKind kind) const {
    const KindTally& tally = ByKind[static_cast<std::size_t>(kind)];
    return Percent(tally.RightFirstTime, tally.Tasks);
}

std::vector<Mistake> PupilFigures::MistakesByFrequency() const {
    std::vector<Mistake> made;
    for (const Mistake mistake : drill::WrongAnswerKinds)
        if (CountOf(Mistakes, mistake) > 0) made.push_back(mistake);
    // The stable sort leaves equally frequent mistakes in the order of WrongAnswerKinds, which
    // also settles what MostFrequentMistake returns on a tie.
    std::stable_sort(made.begin(), made.end(), [this](Mistake a, Mistake b) {
        return CountOf(Mistakes, a) > CountOf(Mistakes, b);
    });
    return made;
}

std::optional<Mistake> PupilFigures::MostFrequentMistake() const {
    const std::vector<Mistake> made = MistakesByFrequency();
    if (made.empty()) return std::nullopt;
    return made.front();
}

void AddChecks(PupilFigures& figures, const CheckGroup& group) {
    if (!group.Kind) {
        figures.ForeignChecks += group.Count;
        return;
    }
    if (group.Unreadable) {
        CountOf(figures.Mistakes, Mistake::Unreadable) += group.Count;
        return;
    }
    // An unreadable or refused answer leaves the task at its first check; the
    // first judged check is the one that counts, and each task has one.
    if (group.Refused) figures.RefusedAnswers += group.Count;
    // Three wrong first checks add 3 to Tasks, none to RightFirstTime and 3 to their mistake.
    // Wrong later checks add to the mistake alone, as do refused ones, apart from RefusedAnswers.
    if (group.FirstTry && !group.Refused) {
        KindTally& tally = TallyOf(figures, *group.Kind);
        tally.Tasks += group.Count;
        if (group.Correct) tally.RightFirstTime += group.Count;
    }
    if (group.Correct) return;
    // Unreadable groups have returned above, hence false. A wrong answer without a usable
    // diagnosis goes to ForeignChecks, so it is not lost unseen.
    if (const std::optional<Mistake> mistake = WrongAnswerKind(false, group.Diagnosis))
        CountOf(figures.Mistakes, *mistake) += group.Count;
    else
        figures.ForeignChecks += group.Count;
}

std::optional<Mistake> WrongAnswerKind(bool unreadable, std::optional<Mistake> diagnosis) {
    if (unreadable) return Mistake::Unreadable;
    // Right and Unreadable contradict an answer that was judged wrong, so they count as no
    // diagnosis.
    if (!diagnosis || *diagnosis == Mistake::Right || *diagnosis == Mistake::Unreadable)
        return std::nullopt;
    return diagnosis;
}

MistakeCounts ClassMistakes(const std::vector<PupilFigures>& pupils) {
    MistakeCounts sum{};
    for (const PupilFigures& pupil : pupils)
        for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += pupil.Mistakes[i];
    return sum;
}

}  // namespace reading
