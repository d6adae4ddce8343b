/*
 * Turns the checks of handed-in tasks into figures per task for a group of pupils. AddTaskCheck
 * takes one check at a time and gathers one pupil's work under the task number. TasksOfAssignment
 * then reads the pupils' maps and makes one row per number, with counts and the most frequent
 * wrong answer. The order of adding matters: the first check added with a wrong answer sets that
 * answer's kind and time for the pupil.
 */
#include "results/task_figures.h"

#include <algorithm>

#include "drill/worksheet.h"
#include "results/figures.h"

namespace results {
namespace {

// "300  kg " and "300 kg" are one answer; "1 1/2" and "11/2" stay two.
std::string Simplified(const std::string& typed) {
    std::string simple;
    bool blank = false;
    for (const char c : typed) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            // A blank is only remembered here and written before the next other character, so
            // blanks at either end vanish.
            blank = !simple.empty();
            continue;
        }
        if (blank) simple += ' ';
        blank = false;
        simple += c;
    }
    return simple;
}

struct WrongTally {
    FrequentWrong Answer;
    std::string FirstGiven;
};

}  // namespace

void AddTaskCheck(AssignmentWork& work, const TaskCheck& check) {
    if (check.Number < 1 || check.Number > drill::MaxSheetTasks) return;
    const auto [place, first] = work.try_emplace(check.Number);
    TaskWork& task = place->second;
    // An entry begun without a question takes its task from a later check.
    if (first || task.Task.Question.empty()) task.Task = check.Task;
    if (check.Correct && !check.Unreadable) {
        if (check.FirstTry) task.RightFirstTime = true;
        return;
    }
    const std::optional<Mistake> kind = WrongAnswerKind(check.Unreadable, check.Diagnosis);
    // Such a check adds no wrong answer, but its entry stays and counts as answered.
    if (!kind) return;
    std::string typed = Simplified(check.Typed);
    const bool given = std::any_of(task.Wrong.cbegin(), task.Wrong.cend(),
                                   [&](const GivenWrong& wrong) { return wrong.Typed == typed; });
    if (!given) task.Wrong.push_back({std::move(typed), *kind, check.CheckedAt});
}

std::vector<TaskFigures> TasksOfAssignment(const std::vector<const AssignmentWork*>& pupils) {
    int last = 0;
    // The map is ordered by number, so its last key is the highest.
    for (const AssignmentWork* work : pupils)
        if (!work->empty()) last = std::max(last, work->rbegin()->first);
    std::vector<TaskFigures> rows;
    // Numbers nobody worked on get a row too: with tasks 1 and 3 alone, row 2 has no answers.
    for (int number = 1; number <= last; ++number) {
        TaskFigures row;
        row.Number = number;
        std::vector<WrongTally> wrong;
        for (const AssignmentWork* work : pupils) {
            const auto task = work->find(number);
            if (task == work->end()) continue;
            if (row.Question.empty()) row.Question = QuestionText(task->second.Task);
            ++row.Answered;
            if (task->second.RightFirstTime) ++row.RightFirstTime;
            for (const GivenWrong& given : task->second.Wrong) {
                auto tally = std::find_if(wrong.begin(), wrong.end(), [&](const WrongTally& t) {
                    return t.Answer.Typed == given.Typed;
                });
                if (tally == wrong.end())
                    tally =
                        wrong.insert(wrong.end(), {{given.Typed, given.Kind, 0}, given.FirstGiven});
                // AddTaskCheck keeps a typed answer once per pupil, so this counts pupils, not
                // attempts.
                ++tally->Answer.Pupils;
                // The kind follows the earliest giver, whatever the order of the pupils.
                if (given.FirstGiven < tally->FirstGiven) {
                    tally->FirstGiven = given.FirstGiven;
                    tally->Answer.Kind = given.Kind;
                }
            }
        }
        // "Smallest" means most pupils, then given earliest, then first by text, so ties never
        // depend on the pupils' order.
        const auto most = std::min_element(wrong.cbegin(), wrong.cend(),
                                           [](const WrongTally& a, const WrongTally& b) {
                                               if (a.Answer.Pupils != b.Answer.Pupils)
                                                   return a.Answer.Pupils > b.Answer.Pupils;
                                               if (a.FirstGiven != b.FirstGiven)
                                                   return a.FirstGiven < b.FirstGiven;
                                               return a.Answer.Typed < b.Answer.Typed;
                                           });
        if (most != wrong.cend()) row.MostFrequentWrong = most->Answer;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace results
