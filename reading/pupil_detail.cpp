#include "reading/pupil_detail.h"

#include "drill/answer.h"
#include "drill/judge.h"

namespace reading {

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

namespace {

// The wording of the German question the record keeps, or the first where
// it matches none (an older game's question, or none kept).
drill::Problem AsAsked(const TaskNumbers& task) {
    drill::Problem problem = AsProblem(task);
    for (int32_t wording = 0; wording < drill::Wordings(task.Kind); ++wording) {
        problem.QuestionWording = wording;
        if (drill::Question(problem, drill::German()) == task.Question) return problem;
    }
    problem.QuestionWording = 0;
    return problem;
}

}  // namespace

std::string QuestionText(const TaskNumbers& task, const drill::Language& language) {
    const drill::Problem problem = AsAsked(task);
    const std::string asked = drill::Question(problem, language);
    // A language that words the task as German does reads what the pupil saw.
    if (!task.Question.empty() && asked == drill::Question(problem, drill::German()))
        return task.Question;
    return asked;
}

std::string RightAnswerText(const TaskNumbers& task, const drill::Language& language) {
    return drill::TrimSpaces(drill::Solve(AsProblem(task), language).Correction);
}

}  // namespace reading
