#include "results/pupil_detail.h"

#include "drill/answer.h"
#include "drill/judge.h"

namespace results {
namespace {

// The task as the game held it, as far as the record tells it.
drill::Problem AsProblem(const TaskNumbers& task) {
    drill::Problem problem;
    problem.Kind = task.Kind;
    problem.P6 = task.P6;
    problem.G = task.G;
    problem.W600 = task.W600;
    problem.UnitText = " " + task.Unit;
    problem.ExpectedUnit = task.Kind == drill::ProblemKind::Prozentsatz ? "%" : task.Unit;
    problem.QuestionText = task.Question;
    return problem;
}

}  // namespace

std::string QuestionText(const TaskNumbers& task) {
    if (!task.Question.empty()) return task.Question;
    return drill::PlainQuestion(AsProblem(task));
}

std::string RightAnswerText(const TaskNumbers& task) {
    return drill::TrimSpaces(drill::Solve(AsProblem(task)).Correction);
}

}  // namespace results
