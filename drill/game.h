#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "drill/answer.h"
#include "drill/assignment_play.h"
#include "drill/display.h"
#include "drill/mosaic.h"
#include "drill/problem.h"
#include "drill/random.h"

namespace drill {

// Counters are plain ints: no run a person can play comes near their range, so
// the shown counts stay true and the level stays in 1..9.
struct DrillState {
    drill::Problem Problem;
    int Successes = 0;   // correct first-try answers
    int Attempts = 0;    // tasks started
    int EmptyCount = 0;  // empty answers since the last other input error
    int Level = 1;       // 1..9
    bool FirstTry = false;
    bool Ended = false;  // the final panel is up
};

// The task NewTask set.
struct TaskSet {
    ProblemKind Kind = ProblemKind::Prozentsatz;
    std::string Question;
    int Number = 0;  // of an assignment's tasks, from 1; 0 in a free game
    int Count = 0;   // an assignment's tasks; 0 in a free game
};

// What one check found, so that nobody has to read it off the window.
struct CheckOutcome {
    std::string Typed;                // the answer box's text, as typed
    std::optional<Answer> Reading;    // the typed text as read, unless unreadable
    std::optional<InputError> Error;  // the answer could not be judged
    bool Correct = false;             // the answer equals the result
    bool FirstTry = false;            // the task's first check
    std::string Hint;                 // what the hint line says now
    // Shown after anything but a right first try that was judged: the result
    // with its unit, the asked quantity and the formula.
    std::string Correction;
    std::string AskedQuantity;
    std::string Formula;
    int LevelBefore = LowestLevel;
    int LevelAfter = LowestLevel;
    std::optional<int> UncoveredTile;  // taken away by a right first try
    std::optional<int> CoveredTile;    // put back by a failure
    bool GameEnded = false;            // this check put the final panel up
    bool AssignmentDone = false;       // this check was the first of an assignment's last task
    bool Ignored = false;              // the assignment was done before: nothing was checked
};

// The subtitle that names `level`.
std::string LevelTitle(int level, const Language& language = German());

// The game itself: drives the window only through Display.
class Game {
public:
    // The drill's part of window creation: counters 0, level 1.
    Game(Display& display, RandomSource& random, const Language& language = German());

    // Plays `tasks` in order at `level`, one for each new task, instead of
    // drawing them: an assignment, judged and corrected as the game does, by
    // the rules of drill/assignment_play.h. After the check of the last one,
    // no new task can be started and further checks are ignored; the end is
    // shown by ShowAssignmentEnd. Before the first task.
    void PlayTasks(std::vector<Problem> tasks, int level = LowestLevel);
    // The final panel of a done assignment, once its end has been told.
    void ShowAssignmentEnd();

    // The drill's part of the first activation of the window.
    void Activate();
    TaskSet NewTask();
    CheckOutcome CheckAnswer();

    const DrillState& State() const { return state_; }
    const std::array<Tile, TileCount>& Tiles() const { return mosaic_.Tiles(); }

private:
    void ReportInputError(InputError error, CheckOutcome& outcome);
    void CoverATile(CheckOutcome& outcome);
    void UpdateLevel(CheckOutcome& outcome);
    void ShowGameEnd(CheckOutcome& outcome);

    Problem NextProblem();
    CheckOutcome Check();
    void UncoverInStep(CheckOutcome& outcome);
    void EndAssignmentAfterItsLastTask(CheckOutcome& outcome);

    Display& display_;
    RandomSource& random_;
    const Language& language_;
    DrillState state_;
    Mosaic mosaic_;
    std::optional<AssignmentPlay> assigned_;
    int coveringAtStart_ = 0;
    bool assignmentDone_ = false;
};

}  // namespace drill
