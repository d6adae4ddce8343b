/*
 * Gathers one pupil's checks into a record per task, then merges the records of several pupils
 * into one row per task. AddTaskCheck runs once for each check and fills the work that
 * TasksOfAssignment later only reads, so all checks must be added first. The typed text, reduced
 * to one line, identifies a wrong answer in both steps.
 */
#include "reading/task_figures.h"

#include <algorithm>

#include "drill/answer.h"
#include "drill/worksheet.h"
#include "reading/figures.h"

namespace reading {
namespace {

struct WrongTally {
    Mistake Kind = Mistake::Other;
    int64_t Pupils = 0;
    // Compared as text, so times must share one format for the smallest to be the earliest.
    std::string FirstGiven;
    bool Refused = false;
};

// No pupil gives a task that many different wrong answers; a crafted hand-in
// that claims more is not read further than that.
constexpr std::size_t WrongAnswersKept = 100;

}  // namespace

void AddTaskCheck(AssignmentWork& work, const TaskCheck& check) {
    if (check.Number < 1 || check.Number > drill::MaxSheetTasks) return;
    // The entry is made before the check is judged: a pupil with only right answers, or with a
    // mistake of no known kind, still counts as having answered.
    const auto [place, first] = work.try_emplace(check.Number);
    TaskWork& task = place->second;
    // A later check replaces the numbers only while no question text is kept.
    if (first || task.Task.Question.empty()) task.Task = check.Task;
    if (check.Correct && !check.Unreadable) {
        if (check.FirstTry) task.RightFirstTime = true;
        return;
    }
    const std::optional<Mistake> kind = WrongAnswerKind(check.Unreadable, check.Diagnosis);
    if (!kind) return;
    if (task.Wrong.size() >= WrongAnswersKept) return;
    // "300  kg " and "300 kg" are one answer; "1 1/2" and "11/2" stay two.
    std::string typed = drill::OneLine(check.Typed);
    const bool given = std::any_of(task.Wrong.cbegin(), task.Wrong.cend(),
                                   [&](const GivenWrong& wrong) { return wrong.Typed == typed; });
    if (!given) task.Wrong.push_back({std::move(typed), *kind, check.CheckedAt, check.Refused});
}

std::vector<TaskFigures> TasksOfAssignment(const std::vector<const AssignmentWork*>& pupils,
                                           const drill::Language& language, int tasksSet) {
    // Pupils' work can raise this but not lower it: with 10 tasks set and work on task 12, there
    // are 12 rows, unanswered ones included. The pointers must not be null.
    int last = std::clamp(tasksSet, 0, drill::MaxSheetTasks);
    for (const AssignmentWork* work : pupils)
        if (!work->empty()) last = std::max(last, work->rbegin()->first);
    std::vector<TaskFigures> rows;
    for (int number = 1; number <= last; ++number) {
        TaskFigures row;
        row.Number = number;
        std::map<std::string, WrongTally> wrong;
        for (const AssignmentWork* work : pupils) {
            const auto task = work->find(number);
            if (task == work->end()) continue;
            if (row.Question.empty()) row.Question = QuestionText(task->second.Task, language);
            ++row.Answered;
            if (task->second.RightFirstTime) ++row.RightFirstTime;
            for (const GivenWrong& given : task->second.Wrong) {
                // A new tally starts at 0 so that the increment below serves new and known answers
                // alike. A pupil's list holds each text once, so this counts pupils, not tries.
                const auto tally =
                    wrong
                        .try_emplace(given.Typed,
                                     WrongTally{given.Kind, 0, given.FirstGiven, given.Refused})
                        .first;
                ++tally->second.Pupils;
                // The earliest giving decides kind and refusal, whatever order the pupils come in;
                // the count is carried over.
                if (given.FirstGiven < tally->second.FirstGiven)
                    tally->second = {given.Kind, tally->second.Pupils, given.FirstGiven,
                                     given.Refused};
            }
        }
        // The map is sorted by the answers' text, which decides among answers
        // equal in all else.
        const auto most =
            std::min_element(wrong.cbegin(), wrong.cend(), [](const auto& a, const auto& b) {
                // More pupils sorts first, so the minimum is the most frequent: of 3 pupils at
                // 10:00, 3 at 09:00 and 2 at 08:00, the 09:00 answer wins.
                if (a.second.Pupils != b.second.Pupils) return a.second.Pupils > b.second.Pupils;
                return a.second.FirstGiven < b.second.FirstGiven;
            });
        if (most != wrong.cend())
            row.MostFrequentWrong = FrequentWrong{most->first, most->second.Kind,
                                                  most->second.Pupils, most->second.Refused};
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace reading
