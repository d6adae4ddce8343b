#include "results/progress_words.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace results {
namespace {

// The sentences that change with who reads about whom, each whole, so that a
// language may put the words in its own order. %1 is always the pupil's
// login, which the words to the pupil leave out.
struct Sentences {
    const char* NoGame;
    const char* Played;   // %2 the games, %3 the tasks, %4 the highest level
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
    drill::Marked("Results",
                  "Du hast %2 gespielt und %3 Aufgaben bekommen. Deine höchste Stufe war %4."),
    drill::Marked("Results", "Beim ersten Versuch richtig: %2 deiner Aufgaben."),
    drill::Marked("Results", "Am meisten üben solltest du: %2 ausrechnen."),
    drill::Marked("Results", "Du hast keinen Fehler gemacht. Super!"),
    drill::Marked("Results", "Diese Fehler kommen bei dir am häufigsten vor:"),
    drill::Marked("Results", "%2: %3 Tipp: %4"),
};
const Sentences ToTheTeacher{
    drill::Marked("Results", "Hier steht noch nichts: %1 hat noch kein Spiel gespielt."),
    drill::Marked("Results",
                  "%1 hat %2 gespielt und %3 Aufgaben bekommen. Die höchste Stufe war %4."),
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

std::string Count(int64_t count, const char* one, const char* many,
                  const drill::Language& language) {
    return count == 1 ? language.Say("Results", one)
                      : drill::Fill(language.Say("Results", many), {std::to_string(count)});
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
    std::vector<std::string> words{
        say(says.Played, {login,
                          Count(pupil.Games, drill::Marked("Results", "ein Spiel"),
                                drill::Marked("Results", "%1 Spiele"), language),
                          std::to_string(pupil.Tasks), std::to_string(pupil.HighestLevel)})};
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
        words.push_back(say(
            says.MistakeAdvice,
            {login,
             Count(reading::CountOf(pupil.Mistakes, made[i]), drill::Marked("Results", "einmal"),
                   drill::Marked("Results", "%1-mal"), language),
             what, drill::MistakeAdvice(made[i], language)}));
    }
    return words;
}

}  // namespace results
