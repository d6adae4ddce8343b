/*
 * Flattens one judged answer into the entry that GameRows stores as a row. The task and the
 * running counters come from the state after the check, the levels and the verdict from the
 * outcome. TaskNumber is not set here, so the caller has to fill it for a task of an assignment.
 */
#include "record/check_entry.h"

#include "drill/answer.h"
#include "drill/diagnosis.h"

namespace record {

CheckEntry DescribeCheck(const drill::DrillState& after, const drill::CheckOutcome& outcome,
                         int levelReached, double seconds, Time checkedAt) {
    const drill::Problem& task = after.Problem;
    CheckEntry entry;
    entry.CheckedAt = checkedAt;
    entry.Kind = task.Kind;
    entry.P6 = task.P6;
    entry.G = task.G;
    entry.W600 = task.W600;
    entry.Unit = drill::TrimSpaces(task.UnitText);
    entry.Question = task.QuestionText;
    entry.LevelBefore = outcome.LevelBefore;
    entry.LevelAfter = outcome.LevelAfter;
    entry.Typed = outcome.Typed;
    // At most one of InputError and Mistake is set; with neither an error nor a reading, both stay
    // empty.
    if (outcome.Error) {
        entry.InputError = *outcome.Error;
    } else if (outcome.Reading) {
        entry.Mistake = drill::Diagnose(task, *outcome.Reading);
    }
    entry.Correct = outcome.Correct;
    entry.FirstTry = outcome.FirstTry;
    entry.Seconds = seconds;
    entry.LevelReached = levelReached;
    entry.Successes = after.Successes;
    entry.Attempts = after.Attempts;
    entry.Won = after.Ended;
    return entry;
}

}  // namespace record
