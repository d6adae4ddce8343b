#include "reading/record_reader.h"

#include <algorithm>
#include <limits>

#include <QSet>
#include <QStringList>
#include <QVariant>

#include "drill/answer.h"
#include "drill/diagnosis.h"
#include "drill/vocabulary.h"
#include "reading/record_file.h"
#include "reading/words.h"
#include "record/stored_schema.h"

namespace reading {
namespace {

int32_t ToInt32(const QVariant& value) {
    return static_cast<int32_t>(std::clamp<qint64>(value.toLongLong(),
                                                   std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max()));
}

std::string Utf8(const QVariant& value) { return value.toString().toStdString(); }

bool ReadLogin(RecordFile& file, PupilFigures& figures) {
    std::optional<QSqlQuery> pupil = file.Select(QStringLiteral("SELECT login FROM pupil LIMIT 2"));
    if (!pupil) return false;
    int rows = 0;
    while (pupil->next()) {
        ++rows;
        figures.Login = Utf8(pupil->value(0));
    }
    return !file.Failed(*pupil) && rows == 1 && !figures.Login.empty();
}

bool ReadGameTotals(RecordFile& file, PupilFigures& figures) {
    // total() adds in floating point, so that a crafted sum cannot overflow.
    std::optional<QSqlQuery> games = file.Select(
        QStringLiteral("SELECT count(*), total(attempts), total(successes), max(level_reached), "
                       "max(max(started), coalesce(max(ended), '')) FROM game"));
    if (!games) return false;
    if (!games->next()) {
        // The totals are one row whatever the table holds: without it, reading failed.
        file.Failed(*games);
        return false;
    }
    figures.Games = games->value(0).toLongLong();
    figures.Tasks = static_cast<int64_t>(games->value(1).toDouble());
    figures.Successes = static_cast<int64_t>(games->value(2).toDouble());
    figures.HighestLevel = std::clamp(ToInt32(games->value(3)), 0, drill::TopLevel);
    figures.LastPlayed = Utf8(games->value(4));
    return !file.Failed(*games);
}

// A file whose games are all of one assignment is that assignment's hand-in;
// from schema 3 on it keeps the assignment itself and when it was finished.
bool ReadAssignment(RecordFile& file, PupilFigures& figures, QStringList& doubts) {
    if (file.SchemaVersion() < 2) return true;
    const QString kept = file.KeepsAssignments()
                             ? QStringLiteral("max(assignment), max(finished_at)")
                             : QStringLiteral("NULL, NULL");
    std::optional<QSqlQuery> games = file.Select(
        QStringLiteral("SELECT count(DISTINCT coalesce(assignment_id, '')), max(assignment_id), "
                       "max(assignment_title), %1 FROM game")
            .arg(kept));
    if (!games) return false;
    if (!games->next()) {
        file.Failed(*games);
        return false;
    }
    if (games->value(0).toLongLong() == 1 && !games->value(1).isNull()) {
        figures.AssignmentId = Utf8(games->value(1));
        figures.AssignmentTitle = Utf8(games->value(2));
        if (!games->value(3).isNull()) {
            auto read = drill::ReadAssignment(Utf8(games->value(3)));
            auto* assignment = std::get_if<drill::Assignment>(&read);
            if (!assignment)
                doubts << Words::tr("die Aufgabenstellung darin ist nicht lesbar (%1)")
                              .arg(QString::fromStdString(std::get<std::string>(read)));
            else if (assignment->Id != figures.AssignmentId)
                doubts << Words::tr("die Aufgabenstellung darin hat eine andere Kennung");
            else
                figures.Assignment = std::move(*assignment);
        }
        if (figures.Assignment) figures.FinishedAt = Utf8(games->value(4));
    }
    return !file.Failed(*games);
}

std::optional<drill::ProblemKind> KindOf(const QVariant& code) {
    return drill::KindOfCode(Utf8(code));
}
std::optional<Mistake> MistakeOf(const QVariant& code) { return drill::MistakeOfCode(Utf8(code)); }

// One check as the file keeps it, with what the reading makes of it.
struct StoredCheck {
    std::optional<drill::ProblemKind> Kind;  // nothing for a code the file should not hold
    std::optional<int> TaskNumber;
    TaskNumbers Task;
    std::string Typed;
    std::string CheckedAt;
    bool FirstTry = false;
    bool Correct = false;
    bool Unreadable = false;
    bool Refused = false;
    std::optional<Mistake> Diagnosis;
    // The same text checked again on the same task: the game records it, but
    // it is one answer.
    bool Repeated = false;
};

// What an input error is: an answer refused only for its whole part 0 is
// diagnosed by its value, any other stays unreadable.
void JudgeInputError(StoredCheck& check, const QVariant& error) {
    check.Unreadable = true;
    if (!check.Kind || drill::InputErrorOfCode(Utf8(error)) != drill::ieZeroOrNoNumber) return;
    if (const std::optional<Mistake> byValue =
            drill::DiagnoseRefused(AsProblem(check.Task), check.Typed)) {
        check.Unreadable = false;
        check.Refused = true;
        check.Diagnosis = byValue;
    }
}

// Calls `take` with every check in the order made.
template <typename Take>
bool ForEachCheck(RecordFile& file, Take take) {
    const record::AnswerExpressions stored = record::AnswerExpressionsOf(file.SchemaVersion());
    const std::string taskNumber = file.SchemaVersion() >= 2 ? "task_number" : "NULL";
    std::optional<QSqlQuery> checks = file.Select(QString::fromStdString(
        "SELECT game_id, " + taskNumber + ", " + stored.Kind + ", p6, g, w600, unit, " +
        stored.Question + ", typed, checked_at, first_try = 1, correct = 1, " + stored.InputError +
        ", " + stored.Mistake + " FROM answer ORDER BY id"));
    if (!checks) return false;
    // A task's checks follow each other: the wrong texts given to the task on
    // screen, forgotten when the next task comes.
    QString taskOnScreen;
    QSet<QString> wrongGiven;
    while (checks->next()) {
        StoredCheck check;
        check.Kind = KindOf(checks->value(2));
        if (!checks->value(1).isNull()) check.TaskNumber = ToInt32(checks->value(1));
        check.Task = {check.Kind.value_or(drill::ProblemKind::Prozentsatz),
                      ToInt32(checks->value(3)),
                      ToInt32(checks->value(4)),
                      ToInt32(checks->value(5)),
                      Utf8(checks->value(6)),
                      Utf8(checks->value(7))};
        check.Typed = Utf8(checks->value(8));
        check.CheckedAt = Utf8(checks->value(9));
        check.FirstTry = checks->value(10).toBool();
        check.Correct = checks->value(11).toBool();
        if (!checks->value(12).isNull())
            JudgeInputError(check, checks->value(12));
        else
            check.Diagnosis = MistakeOf(checks->value(13));
        const QString task = QStringList{checks->value(0).toString(), checks->value(1).toString(),
                                         checks->value(2).toString(), checks->value(3).toString(),
                                         checks->value(4).toString(), checks->value(5).toString(),
                                         checks->value(7).toString()}
                                 .join(QChar(u'\t'));
        if (task != taskOnScreen) {
            taskOnScreen = task;
            wrongGiven.clear();
        }
        if (!check.Correct || check.Unreadable) {
            const QString given = QString::fromStdString(drill::OneLine(check.Typed));
            check.Repeated = wrongGiven.contains(given);
            wrongGiven.insert(given);
        }
        take(check);
    }
    return !file.Failed(*checks);
}

bool ReadChecks(RecordFile& file, PupilFigures& figures) {
    // A learning record's checks are not the work of one assignment.
    const bool handIn = !figures.AssignmentId.empty();
    return ForEachCheck(file, [&](const StoredCheck& check) {
        ++figures.Checks;
        // A game that did not close has checks later than its start.
        figures.LastPlayed = std::max(figures.LastPlayed, check.CheckedAt);
        if (check.Repeated) return;
        AddChecks(figures, {check.Kind, check.FirstTry, check.Correct, check.Unreadable,
                            check.Refused, check.Diagnosis, 1});
        // Rows the figures leave out are left out of the tasks too.
        if (handIn && check.TaskNumber && check.Kind)
            AddTaskCheck(figures.Work, {*check.TaskNumber, check.Task, check.Typed, check.CheckedAt,
                                        check.FirstTry, check.Correct, check.Unreadable,
                                        check.Refused, check.Diagnosis});
    });
}

// Checks are written in the order they were made, so the last row is the last check.
bool ReadLastLevel(RecordFile& file, PupilFigures& figures) {
    std::optional<QSqlQuery> last =
        file.Select(QStringLiteral("SELECT level_after FROM answer ORDER BY id DESC LIMIT 1"));
    if (!last) return false;
    if (last->next()) figures.LastLevel = std::clamp(ToInt32(last->value(0)), 0, drill::TopLevel);
    return !file.Failed(*last);
}

QString Doubt(const PupilFigures& figures, QStringList doubts) {
    int64_t rightFirstTime = 0;
    for (const KindTally& tally : figures.ByKind) rightFirstTime += tally.RightFirstTime;
    if (figures.ForeignChecks > 0)
        doubts << Words::tr(
                      "%1 Antworten mit unbekannter Aufgabenart oder Fehlerart nicht "
                      "gezählt")
                      .arg(figures.ForeignChecks);
    if (rightFirstTime != figures.Successes)
        doubts << Words::tr("die Spiele zählen %1 Erfolge, die Antworten %2")
                      .arg(figures.Successes)
                      .arg(rightFirstTime);
    return doubts.join(QStringLiteral("; "));
}

}  // namespace

RecordSummary SummariseRecord(const QString& path) {
    RecordFile file(path);
    PupilFigures figures;
    if (!file.IsOpen()) return {std::nullopt, file.Problem()};
    if (!ReadLogin(file, figures))
        return {std::nullopt,
                file.IsOpen() ? Words::tr("kein Lernprotokoll (kein Schüler)") : file.Problem()};
    QStringList doubts;
    if (!ReadGameTotals(file, figures) || !ReadAssignment(file, figures, doubts) ||
        !ReadChecks(file, figures) || !ReadLastLevel(file, figures))
        return {std::nullopt, file.Problem()};
    // An assignment is played at its own level throughout; an older hand-in's
    // levels are read as they were recorded.
    if (figures.Assignment)
        figures.HighestLevel = figures.LastLevel =
            std::clamp(figures.Assignment->Request.Level, 0, drill::TopLevel);
    const QString doubt = Doubt(figures, doubts);
    return {std::move(figures), doubt};
}

std::variant<PupilDetail, QString> ReadPupilDetail(const QString& path) {
    RecordFile file(path);
    PupilDetail detail;
    // A finished assignment is done, whatever the free game's counters say.
    const QString finished =
        file.KeepsAssignments()
            ? QStringLiteral("assignment IS NOT NULL AND finished_at IS NOT NULL")
            : QStringLiteral("0");
    std::optional<QSqlQuery> games = file.Select(
        QStringLiteral("SELECT started, coalesce(ended, ''), level_reached, successes, attempts, "
                       "won, %1 FROM game ORDER BY started, id")
            .arg(finished));
    if (!games) return file.Problem();
    while (games->next())
        detail.Games.push_back({Utf8(games->value(0)), Utf8(games->value(1)),
                                std::clamp(ToInt32(games->value(2)), 0, drill::TopLevel),
                                games->value(3).toLongLong(), games->value(4).toLongLong(),
                                games->value(5).toLongLong() == 1 || games->value(6).toBool()});
    if (file.Failed(*games)) return file.Problem();

    const bool read = ForEachCheck(file, [&](const StoredCheck& check) {
        if (check.Repeated || (check.Correct && !check.Unreadable)) return;
        const std::optional<Mistake> mistake = WrongAnswerKind(check.Unreadable, check.Diagnosis);
        // Rows the figures leave out are left out here too.
        if (!check.Kind || !mistake) return;
        detail.WrongAnswers.push_back(
            {check.CheckedAt, check.Task, check.Typed, *mistake, check.FirstTry, check.Refused});
    });
    if (!read) return file.Problem();
    return detail;
}

}  // namespace reading
