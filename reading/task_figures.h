#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drill/language.h"
#include "reading/mistake.h"
#include "reading/pupil_detail.h"

namespace reading {

// One check of a task of an assignment, as a hand-in keeps it.
struct TaskCheck {
    int Number = 0;  // the task's place in the assignment, from 1
    TaskNumbers Task;
    std::string Typed;
    std::string CheckedAt;  // UTC, ISO 8601
    bool FirstTry = false;
    bool Correct = false;
    bool Unreadable = false;           // an input error: the answer was not judged
    bool Refused = false;              // refused only for its whole part 0; Diagnosis by its value
    std::optional<Mistake> Diagnosis;  // nothing for a code the record should not hold
};

// A wrong answer one pupil gave to a task, counted once however often typed.
struct GivenWrong {
    std::string Typed;  // blanks run together, as the answer is read
    Mistake Kind = Mistake::Other;
    std::string FirstGiven;  // UTC, ISO 8601
    bool Refused = false;    // refused by the game, diagnosed by its value
};

// What one pupil did with one task of an assignment.
struct TaskWork {
    TaskNumbers Task;  // as the pupil saw it
    bool RightFirstTime = false;
    std::vector<GivenWrong> Wrong;  // in the order first given
};

// A hand-in's work, by the tasks' numbers.
using AssignmentWork = std::map<int, TaskWork>;

// Adds a check, in the order the hand-in keeps them. A check of a number no
// assignment has, or a wrong one of a kind of mistake no wrong answer has,
// counts nowhere beyond what it says of the task having been answered.
void AddTaskCheck(AssignmentWork& work, const TaskCheck& check);

// The wrong answer most pupils gave to a task.
struct FrequentWrong {
    std::string Typed;
    Mistake Kind = Mistake::Other;
    int64_t Pupils = 0;
    bool Refused = false;  // refused by the game, diagnosed by its value
};

// A row of the table of an assignment's tasks.
struct TaskFigures {
    int Number = 0;
    // The question as the pupils saw it, in the language asked for; empty for
    // a task nobody answered.
    std::string Question;
    int64_t Answered = 0;        // pupils who answered it
    int64_t RightFirstTime = 0;  // pupils right at their first judged answer
    // Among equally frequent wrong answers, the one given first; nothing
    // without a wrong answer.
    std::optional<FrequentWrong> MostFrequentWrong;
};

// A row per task from the first to `tasksSet`, or, where the hand-ins do not
// tell how many tasks the assignment has (0), to the last anybody answered;
// over each pupil's work.
std::vector<TaskFigures> TasksOfAssignment(const std::vector<const AssignmentWork*>& pupils,
                                           const drill::Language& language = drill::German(),
                                           int tasksSet = 0);

}  // namespace reading
