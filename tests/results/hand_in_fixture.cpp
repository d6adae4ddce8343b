/*
 * Builds record files for the tests in two steps. WriteHandIn sends a game start and its checks
 * through the journal and closes it; SetAssignmentState then changes the game rows with SQL, so it
 * needs a file already written. Both report failure as a text, empty on success. HandInQuestion
 * and the numbers in WriteHandIn describe the same task and must change together.
 */
#include "tests/results/hand_in_fixture.h"

#include <chrono>

#include "drill/answer.h"
#include "record/journal.h"
#include "tests/results/record_fixture.h"

namespace results::test {

drill::Assignment HandInAssignment(const std::string& id, const std::string& title, int count,
                                   int level) {
    drill::Assignment assignment;
    assignment.Id = id;
    assignment.Title = title;
    assignment.Request.Count = count;
    assignment.Request.Level = level;
    assignment.Request.Kinds = {drill::ProblemKind::Prozentwert};
    assignment.Seed = 4711;
    return assignment;
}

std::string SetAssignmentState(const QString& path,
                               const std::optional<drill::Assignment>& assignment,
                               const std::optional<std::string>& finishedAt) {
    // Doubles each apostrophe, as SQL wants it: O'Neil becomes 'O''Neil' and does not end the
    // string early.
    const auto quoted = [](const std::string& text) {
        return QStringLiteral("'%1'").arg(
            QString::fromStdString(text).replace(QLatin1Char('\''), QStringLiteral("''")));
    };
    // finishedAt is not used here: clearing the assignment leaves finished_at as it was.
    if (!assignment) return RunSql(path, {QStringLiteral("UPDATE game SET assignment = NULL")});
    // One arg() call fills both places in a single pass, so a %2 inside the assignment's text is
    // not replaced.
    return RunSql(path, {QStringLiteral("UPDATE game SET assignment = %1, finished_at = %2")
                             .arg(quoted(drill::WriteAssignment(*assignment)),
                                  finishedAt ? quoted(*finishedAt) : QStringLiteral("NULL"))});
}

std::string HandInQuestion(int task) {
    return "Wie viel sind 20 % von " + std::to_string(150 * task) + " kg ?";
}

std::string WriteHandIn(const QString& path, const std::string& login,
                        const std::optional<record::AssignmentRef>& assignment, int64_t at,
                        const std::vector<HandInCheck>& checks) {
    record::Journal journal(path, login);
    const auto failed = [](const std::optional<std::string>& problem) {
        return problem.value_or(std::string());
    };
    if (const std::string problem = failed(journal.Open()); !problem.empty()) return problem;
    if (const std::string problem = failed(
            journal.Write(record::GameStart{record::Time{std::chrono::seconds{at}}, assignment}));
        !problem.empty())
        return problem;
    int attempts = 0;
    int successes = 0;
    for (const HandInCheck& given : checks) {
        record::CheckEntry check;
        // Time moves on only with first tries: a wrong answer, its correction with FirstTry false
        // and the next task lie at +0, +1 and +1 seconds.
        check.CheckedAt = record::Time{std::chrono::seconds{at + attempts}};
        check.Kind = drill::ProblemKind::Prozentwert;
        // For task 2 these give 120 * 300 = 36000, and 36000 / 600 = 60, the kg typed below as its
        // right answer.
        check.P6 = 120;
        check.G = 150 * given.Task;
        check.W600 = 18000 * given.Task;
        check.Unit = "kg";
        check.Question = HandInQuestion(given.Task);
        check.TaskNumber = assignment ? std::optional(given.Task) : std::nullopt;
        check.Correct = given.Mistake == drill::Mistake::Right;
        check.Typed = check.Correct ? std::to_string(30 * given.Task) + " kg" : given.Typed;
        check.FirstTry = given.FirstTry;
        // An answer that cannot be read is no number at all.
        if (given.Mistake == drill::Mistake::Unreadable)
            check.InputError = drill::ieZeroOrNoNumber;
        else
            check.Mistake = given.Mistake;
        // Running totals: task 1 wrong, then corrected, then task 2 right gives attempts 1, 1, 2
        // and successes 0, 0, 1.
        if (given.FirstTry) ++attempts;
        if (given.FirstTry && check.Correct) ++successes;
        check.Attempts = attempts;
        check.Successes = successes;
        if (const std::string problem = failed(journal.Write(check)); !problem.empty())
            return problem;
    }
    return failed(journal.Close());
}

}  // namespace results::test
