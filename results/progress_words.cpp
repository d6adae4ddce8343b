#include "results/progress_words.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string_view>

#include <QtGlobal>

namespace results {
namespace {

// The sentences that change with who reads about whom, each whole, so that a
// language may put the words in its own order. %1 is always the pupil's
// login, which the words to the pupil leave out.
struct Sentences {
    const char* NoGame;
    const char* Played;  // %2 the games, %3 the tasks, %4 the highest level
    // %2 the assignment's title, %3 the tasks done (of the tasks set)
    const char* Assignment;
    const char* AssignmentLevel;  // %2 the level
    const char* Finished;
    const char* Begun;    // %2 the tasks still to do
    const char* Refused;  // %2 how many answers, before the advice
    const char* Rate;     // %2 the share right at the first try
    const char* Hardest;  // %2 the quantity
    const char* NoMistake;
    const char* Frequent;       // before the mistakes
    const char* MistakeAdvice;  // %2 how often, %3 the mistake, %4 what helps
};

// The teacher reads what a mistake is called; the explanation and the advice
// speak to the pupil, so the teacher gets the advice to pass on.
const Sentences ToThePupil{
    drill::Marked("Results", "Hier steht noch nichts: Du hast noch kein Spiel gespielt."),
    drill::Marked("Results", "Du hast %2 gespielt und %3 bekommen. Deine höchste Stufe war %4."),
    drill::Marked("Results", "Du hast in der Übung „%2“ %3 bearbeitet."),
    drill::Marked("Results", "Die Übung ist auf Stufe %2."),
    drill::Marked("Results", "Du hast die Übung geschafft."),
    drill::Marked("Results", "Die Übung ist noch nicht fertig: %2."),
    drill::Marked("Results",
                  "Werte unter 1 nimmt das Spiel nur als Bruch: schreib 3/100 statt "
                  "0,03 (%2)."),
    drill::Marked("Results", "Beim ersten Versuch richtig: %2 deiner Aufgaben."),
    drill::Marked("Results", "Am meisten üben solltest du: %2 ausrechnen."),
    drill::Marked("Results", "Du hast keinen Fehler gemacht. Super!"),
    drill::Marked("Results", "Diese Fehler kommen bei dir am häufigsten vor:"),
    drill::Marked("Results", "%2: %3 Tipp: %4"),
};
const Sentences ToTheTeacher{
    drill::Marked("Results", "Hier steht noch nichts: %1 hat noch kein Spiel gespielt."),
    drill::Marked("Results", "%1 hat %2 gespielt und %3 bekommen. Die höchste Stufe war %4."),
    drill::Marked("Results", "%1 hat in der Übung „%2“ %3 bearbeitet."),
    drill::Marked("Results", "Die Übung ist auf Stufe %2."),
    drill::Marked("Results", "%1 hat die Übung geschafft."),
    drill::Marked("Results", "Die Übung ist noch nicht fertig: %2."),
    drill::Marked("Results",
                  "Werte unter 1 nimmt das Spiel nur als Bruch: Tipp für %1: 3/100 "
                  "statt 0,03 schreiben (%2)."),
    drill::Marked("Results", "Beim ersten Versuch richtig: %2 der Aufgaben."),
    drill::Marked("Results", "Am meisten üben sollte %1: %2 ausrechnen."),
    drill::Marked("Results", "%1 hat keinen Fehler gemacht."),
    drill::Marked("Results", "Diese Fehler kommen bei %1 am häufigsten vor:"),
    drill::Marked("Results", "%2: %3. Tipp für %1: %4"),
};

// Whole per cent: a pupil needs no decimals.
std::string WholePercent(double percent) {
    return std::to_string(static_cast<long long>(std::lround(percent))) + " %";
}

// A count in the form it asks for; no pupil's count comes near the limit.
int Counted(int64_t count) {
    return static_cast<int>(std::clamp<int64_t>(count, 0, std::numeric_limits<int>::max()));
}

// How much of an assignment was done: of the tasks set where the hand-in
// keeps them, else the tasks answered.
std::string TasksDone(const reading::PupilFigures& pupil, int64_t done,
                      const drill::Language& language) {
    if (pupil.TasksSet() == 0)
        return language.SayCounted("Results",
                                   QT_TRANSLATE_N_NOOP("Results", "%n Aufgabe|%n Aufgaben"),
                                   nullptr, Counted(done));
    return drill::Fill(
        language.SayCounted("Results",
                            QT_TRANSLATE_N_NOOP("Results", "%1 von %n Aufgabe|%1 von %n Aufgaben"),
                            nullptr, pupil.TasksSet()),
        {std::to_string(done)});
}

// The tasks a hand-in answered: the task table's, else the tasks the games
// counted.
int64_t TasksAnswered(const reading::PupilFigures& pupil) {
    return pupil.Work.empty() ? pupil.Tasks : static_cast<int64_t>(pupil.Work.size());
}

std::optional<drill::ProblemKind> HardestKind(const reading::PupilFigures& pupil) {
    std::optional<drill::ProblemKind> hardest;
    double lowest = 101.0;
    for (const drill::ProblemKind kind : drill::AllKinds)
        if (const std::optional<double> rate = pupil.FirstTimeRate(kind); rate && *rate < lowest) {
            lowest = *rate;
            hardest = kind;
        }
    return hardest;
}

constexpr std::size_t MistakesTold = 3;

}  // namespace

std::vector<std::string> ProgressInWords(const reading::PupilFigures& pupil, Reader reader,
                                         const drill::Language& language) {
    const Sentences& says = reader == Reader::Pupil ? ToThePupil : ToTheTeacher;
    const std::string& login = pupil.Login;
    const auto say = [&](const char* sentence, std::initializer_list<std::string_view> values) {
        return drill::Fill(language.Say("Results", sentence), values);
    };
    if (pupil.Games == 0) return {say(says.NoGame, {login})};
    std::vector<std::string> words;
    if (pupil.AssignmentId.empty()) {
        words.push_back(say(
            says.Played,
            {login,
             language.SayCounted("Results", QT_TRANSLATE_N_NOOP("Results", "ein Spiel|%n Spiele"),
                                 nullptr, Counted(pupil.Games)),
             language.SayCounted("Results",
                                 QT_TRANSLATE_N_NOOP("Results", "eine Aufgabe|%n Aufgaben"),
                                 nullptr, Counted(pupil.Tasks)),
             std::to_string(pupil.HighestLevel)}));
    } else {
        // A hand-in is one assignment, whatever games it took.
        const int64_t done = TasksAnswered(pupil);
        const std::string& title =
            pupil.AssignmentTitle.empty() ? pupil.AssignmentId : pupil.AssignmentTitle;
        words.push_back(say(says.Assignment, {login, title, TasksDone(pupil, done, language)}));
        // An older hand-in recorded the free game's levels, not the assignment's.
        if (pupil.Assignment) {
            words.push_back(say(says.AssignmentLevel, {login, std::to_string(pupil.HighestLevel)}));
            if (pupil.Finished())
                words.push_back(say(says.Finished, {login}));
            else
                words.push_back(say(
                    says.Begun,
                    {login, language.SayCounted(
                                "Results",
                                QT_TRANSLATE_N_NOOP(
                                    "Results", "%n Aufgabe fehlt noch|%n Aufgaben fehlen noch"),
                                nullptr, Counted(std::max<int64_t>(pupil.TasksSet() - done, 0)))}));
        }
    }
    if (const std::optional<double> rate = pupil.FirstTimeRate())
        words.push_back(say(says.Rate, {login, WholePercent(*rate)}));
    std::string byKind;
    for (const drill::ProblemKind kind : drill::AllKinds)
        if (const std::optional<double> rate = pupil.FirstTimeRate(kind))
            byKind += (byKind.empty() ? "" : ", ") + drill::QuantityName(kind, language) + " " +
                      WholePercent(*rate);
    if (!byKind.empty())
        words.push_back(drill::Fill(
            language.Say("Results", "Beim ersten Versuch richtig je Aufgabenart: %1."), {byKind}));
    if (const std::optional<drill::ProblemKind> hardest = HardestKind(pupil))
        words.push_back(say(says.Hardest, {login, drill::QuantityName(*hardest, language)}));
    const std::vector<drill::Mistake> made = pupil.MistakesByFrequency();
    if (made.empty()) {
        words.push_back(say(says.NoMistake, {login}));
        return words;
    }
    words.push_back(say(says.Frequent, {login}));
    for (std::size_t i = 0; i < made.size() && i < MistakesTold; ++i) {
        const std::string what = reader == Reader::Pupil
                                     ? drill::MistakeExplanation(made[i], language)
                                     : drill::MistakeName(made[i], language);
        words.push_back(
            say(says.MistakeAdvice,
                {login,
                 language.SayCounted("Results", QT_TRANSLATE_N_NOOP("Results", "einmal|%n-mal"),
                                     nullptr, Counted(reading::CountOf(pupil.Mistakes, made[i]))),
                 what, drill::MistakeAdvice(made[i], language)}));
    }
    if (pupil.RefusedAnswers > 0)
        words.push_back(say(
            says.Refused, {login, language.SayCounted(
                                      "Results",
                                      QT_TRANSLATE_N_NOOP(
                                          "Results",
                                          "eine Antwort mit 0 vor dem Komma|%n Antworten mit 0 vor "
                                          "dem Komma"),
                                      nullptr, Counted(pupil.RefusedAnswers))}));
    return words;
}

}  // namespace results
