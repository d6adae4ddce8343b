#include "worksheet/practice_planning.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace worksheet {
namespace {

// A kind's share right at the first try says something from this many tasks on.
constexpr int64_t FewestTasksOfAKind = 3;
// A kind stands out when its share right at the first try is this many points
// below that of every other kind practised.
constexpr double StandOutPoints = 15.0;
// A mistake is frequent when it comes back and makes at least this share of
// the pupil's wrong answers.
constexpr int64_t FewestRepeats = 2;
constexpr double FrequentShare = 0.2;
// A sheet carries no more tips than fit above its tasks.
constexpr std::size_t MostTips = 3;

int64_t JudgedTasks(const std::array<reading::KindTally, drill::AllKinds.size()>& byKind) {
    return std::accumulate(byKind.begin(), byKind.end(), int64_t{0},
                           [](int64_t sum, const reading::KindTally& t) { return sum + t.Tasks; });
}

std::optional<double> RateOf(const reading::KindTally& tally) {
    if (tally.Tasks < FewestTasksOfAKind) return std::nullopt;
    return reading::Percent(tally.RightFirstTime, tally.Tasks);
}

const reading::KindTally& TallyOf(const std::array<reading::KindTally, 3>& byKind,
                                  drill::ProblemKind kind) {
    return byKind[static_cast<std::size_t>(kind)];
}

// The kind right least often at the first try, of those practised enough.
std::optional<drill::ProblemKind> WeakestKind(const std::array<reading::KindTally, 3>& byKind) {
    std::optional<drill::ProblemKind> weakest;
    for (const drill::ProblemKind kind : drill::AllKinds) {
        const std::optional<double> rate = RateOf(TallyOf(byKind, kind));
        if (rate && (!weakest || *rate < *RateOf(TallyOf(byKind, *weakest)))) weakest = kind;
    }
    return weakest;
}

// The weakest kind, when every other kind practised enough does clearly better.
std::optional<drill::ProblemKind> StandingOut(const std::array<reading::KindTally, 3>& byKind) {
    const std::optional<drill::ProblemKind> weakest = WeakestKind(byKind);
    if (!weakest) return std::nullopt;
    const double weakestRate = *RateOf(TallyOf(byKind, *weakest));
    int compared = 0;
    for (const drill::ProblemKind kind : drill::AllKinds) {
        const std::optional<double> rate = RateOf(TallyOf(byKind, kind));
        if (kind == *weakest || !rate) continue;
        if (*rate - weakestRate < StandOutPoints) return std::nullopt;
        ++compared;
    }
    return compared > 0 ? weakest : std::nullopt;
}

std::vector<drill::Mistake> FrequentMistakes(const reading::PupilFigures& pupil) {
    int64_t wrong = 0;
    for (const drill::Mistake mistake : drill::WrongAnswerKinds)
        wrong += reading::CountOf(pupil.Mistakes, mistake);
    std::vector<drill::Mistake> frequent;
    for (const drill::Mistake mistake : pupil.MistakesByFrequency()) {
        const int64_t count = reading::CountOf(pupil.Mistakes, mistake);
        if (count >= FewestRepeats && static_cast<double>(count) >= FrequentShare * wrong &&
            frequent.size() < MostTips)
            frequent.push_back(mistake);
    }
    return frequent;
}

// A level the game draws tasks at: before the first check the lowest, after
// the game was won the top one.
int SheetLevel(int lastLevel) {
    return std::clamp(lastLevel, drill::LowestLevel, drill::TopTaskLevel);
}

std::vector<drill::Mistake> Provokable(const std::vector<drill::Mistake>& mistakes) {
    std::vector<drill::Mistake> provokable;
    std::copy_if(mistakes.begin(), mistakes.end(), std::back_inserter(provokable),
                 drill::CanProvoke);
    return provokable;
}

std::string Names(const std::vector<drill::Mistake>& mistakes, const drill::Language& language) {
    std::string names;
    for (const drill::Mistake mistake : mistakes)
        names += (names.empty() ? "" : ", ") + drill::MistakeName(mistake, language);
    return names;
}

std::string AllKinds(const drill::Language& language) {
    return language.Say("Practice", "alle Aufgabenarten");
}

std::string TooFewNote(int64_t judged, int level, const drill::Language& language) {
    return drill::Fill(
        language.Say("Practice",
                     "Noch zu wenige Antworten für ein gezieltes "
                     "Übungsblatt (%1 von %2 Aufgaben): ein "
                     "gewöhnliches Blatt auf Stufe %3."),
        {std::to_string(judged), std::to_string(FewestJudgedTasks), std::to_string(level)});
}

// An ordinary sheet at the level, and why.
PracticePlan Ordinary(std::string forWhom, int level, int64_t judged,
                      const drill::Language& language) {
    PracticePlan plan;
    plan.Level = level;
    plan.For = std::move(forWhom);
    plan.Trains = AllKinds(language);
    plan.Note = TooFewNote(judged, level, language);
    return plan;
}

}  // namespace

PracticePlan PlanForPupil(const reading::PupilFigures& pupil, const drill::Language& language) {
    const int level = SheetLevel(pupil.LastLevel);
    const int64_t judged = JudgedTasks(pupil.ByKind);
    if (judged < FewestJudgedTasks) return Ordinary(pupil.Login, level, judged, language);

    PracticePlan plan;
    plan.Level = level;
    plan.For = pupil.Login;
    plan.Tips = FrequentMistakes(pupil);
    plan.Aim = {StandingOut(pupil.ByKind), Provokable(plan.Tips)};
    const std::string kinds =
        plan.Aim.Focus ? drill::QuantityName(*plan.Aim.Focus, language) : AllKinds(language);
    plan.Trains = plan.Tips.empty() ? kinds
                                    : drill::Fill(language.Say("Practice", "%1; Fehler: %2"),
                                                  {kinds, Names(plan.Tips, language)});
    return plan;
}

PracticePlan PlanForClass(const std::vector<reading::PupilFigures>& pupils,
                          const drill::Language& language) {
    reading::PupilFigures whole;
    whole.Mistakes = reading::ClassMistakes(pupils);
    std::vector<int> levels;
    for (const reading::PupilFigures& pupil : pupils) {
        for (std::size_t k = 0; k < whole.ByKind.size(); ++k) {
            whole.ByKind[k].Tasks += pupil.ByKind[k].Tasks;
            whole.ByKind[k].RightFirstTime += pupil.ByKind[k].RightFirstTime;
        }
        if (pupil.LastLevel > 0) levels.push_back(pupil.LastLevel);
    }
    // The lower middle: a sheet most of the class can work through.
    std::sort(levels.begin(), levels.end());
    const int level = SheetLevel(levels.empty() ? 0 : levels[(levels.size() - 1) / 2]);
    const std::string forWhom = language.Say("Practice", "die Klasse");
    const int64_t judged = JudgedTasks(whole.ByKind);
    if (judged < FewestJudgedTasks) return Ordinary(forWhom, level, judged, language);

    PracticePlan plan;
    plan.Level = level;
    plan.For = forWhom;
    const std::optional<drill::ProblemKind> weakest = WeakestKind(whole.ByKind);
    const std::optional<drill::Mistake> mistake = whole.MostFrequentMistake();
    if (mistake) plan.Tips = {*mistake};
    // The heading names the weakest kind, so the sheet trains it, however close the others are.
    plan.Aim = {weakest, Provokable(plan.Tips)};
    const std::string kinds =
        weakest ? drill::Fill(language.Say("Practice", "schwächste Aufgabenart: %1"),
                              {drill::QuantityName(*weakest, language)})
                : AllKinds(language);
    plan.Trains = mistake ? drill::Fill(language.Say("Practice", "%1; häufigster Fehler: %2"),
                                        {kinds, drill::MistakeName(*mistake, language)})
                          : kinds;
    return plan;
}

}  // namespace worksheet
