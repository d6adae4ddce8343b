#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drill/language.h"
#include "drill/problem.h"
#include "reading/mistake.h"

namespace reading {

// One game as the record keeps it.
struct GameLine {
    std::string Started;  // UTC, ISO 8601
    std::string Ended;    // empty when the window did not close normally
    int LevelReached = 0;
    int64_t Successes = 0;
    int64_t Attempts = 0;
    bool Won = false;
};

// A task's numbers as the game holds them (see drill::Problem).
struct TaskNumbers {
    drill::ProblemKind Kind = drill::ProblemKind::Prozentsatz;
    int32_t P6 = 0;
    int32_t G = 0;
    int32_t W600 = 0;
    std::string Unit;      // trimmed: "kg", "€"
    std::string Question;  // as the game showed it; empty where the record did not keep it
};

// A check that was not right: judged wrong, or not readable.
struct WrongAnswer {
    std::string CheckedAt;  // UTC, ISO 8601
    TaskNumbers Task;
    std::string Typed;
    Mistake Kind = Mistake::Other;
    bool FirstTry = false;
    bool Refused = false;  // refused by the game only for its whole part 0; Kind by its value
};

// All a teacher sees of one pupil beside the figures.
struct PupilDetail {
    std::vector<GameLine> Games;  // oldest first
    std::vector<WrongAnswer> WrongAnswers;
};

// The task as the game held it, as far as the record tells it.
drill::Problem AsProblem(const TaskNumbers& task);

// The question as the pupil saw it, or, where the record did not keep it, the
// game's first wording of the task: "Wie viel sind 10 % von  930 kg ?". The
// record keeps it in German: another language gets it made anew from the
// task's numbers, in the wording the pupil saw where the record tells it.
std::string QuestionText(const TaskNumbers& task,
                         const drill::Language& language = drill::German());
// What the right answer was, with its unit or %: "93 kg", "33 1/3 %".
std::string RightAnswerText(const TaskNumbers& task,
                            const drill::Language& language = drill::German());

}  // namespace reading
