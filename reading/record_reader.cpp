#include "reading/record_reader.h"

#include <algorithm>
#include <limits>

#include <QVariant>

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

// A file whose games are all of one assignment is that assignment's hand-in.
bool ReadAssignment(RecordFile& file, PupilFigures& figures) {
    if (file.SchemaVersion() < 2) return true;
    std::optional<QSqlQuery> games = file.Select(
        QStringLiteral("SELECT count(DISTINCT coalesce(assignment_id, '')), max(assignment_id), "
                       "max(assignment_title) FROM game"));
    if (!games) return false;
    if (!games->next()) {
        file.Failed(*games);
        return false;
    }
    if (games->value(0).toLongLong() == 1 && !games->value(1).isNull()) {
        figures.AssignmentId = Utf8(games->value(1));
        figures.AssignmentTitle = Utf8(games->value(2));
    }
    return !file.Failed(*games);
}

std::optional<drill::ProblemKind> KindOf(const QVariant& code) {
    return drill::KindOfCode(Utf8(code));
}
std::optional<Mistake> MistakeOf(const QVariant& code) { return drill::MistakeOfCode(Utf8(code)); }

bool ReadChecks(RecordFile& file, PupilFigures& figures) {
    const record::AnswerExpressions stored = record::AnswerExpressionsOf(file.SchemaVersion());
    std::optional<QSqlQuery> groups = file.Select(QString::fromStdString(
        "SELECT " + stored.Kind + ", first_try = 1, correct = 1, input_error IS NOT NULL, " +
        stored.Mistake + ", count(*), max(checked_at) FROM answer GROUP BY 1, 2, 3, 4, 5"));
    if (!groups) return false;
    while (groups->next()) {
        AddChecks(figures, {KindOf(groups->value(0)), groups->value(1).toBool(),
                            groups->value(2).toBool(), groups->value(3).toBool(),
                            MistakeOf(groups->value(4)), groups->value(5).toLongLong()});
        // A game that did not close has checks later than its start.
        figures.LastPlayed = std::max(figures.LastPlayed, Utf8(groups->value(6)));
    }
    return !file.Failed(*groups);
}

// A hand-in's checks task by task; a learning record's are not the work of
// one assignment.
bool ReadTaskChecks(RecordFile& file, PupilFigures& figures) {
    if (figures.AssignmentId.empty()) return true;
    const record::AnswerExpressions stored = record::AnswerExpressionsOf(file.SchemaVersion());
    std::optional<QSqlQuery> checks = file.Select(QString::fromStdString(
        "SELECT task_number, " + stored.Kind + ", p6, g, w600, unit, " + stored.Question +
        ", typed, checked_at, first_try = 1, correct = 1, input_error IS NOT NULL, " +
        stored.Mistake + " FROM answer WHERE task_number IS NOT NULL ORDER BY id"));
    if (!checks) return false;
    while (checks->next()) {
        const std::optional<drill::ProblemKind> kind = KindOf(checks->value(1));
        // Rows the figures leave out are left out here too.
        if (!kind) continue;
        AddTaskCheck(figures.Work,
                     {ToInt32(checks->value(0)),
                      {*kind, ToInt32(checks->value(2)), ToInt32(checks->value(3)),
                       ToInt32(checks->value(4)), Utf8(checks->value(5)), Utf8(checks->value(6))},
                      Utf8(checks->value(7)),
                      Utf8(checks->value(8)),
                      checks->value(9).toBool(),
                      checks->value(10).toBool(),
                      checks->value(11).toBool(),
                      MistakeOf(checks->value(12))});
    }
    return !file.Failed(*checks);
}

// Checks are written in the order they were made, so the last row is the last check.
bool ReadLastLevel(RecordFile& file, PupilFigures& figures) {
    std::optional<QSqlQuery> last =
        file.Select(QStringLiteral("SELECT level_after FROM answer ORDER BY id DESC LIMIT 1"));
    if (!last) return false;
    if (last->next()) figures.LastLevel = std::clamp(ToInt32(last->value(0)), 0, drill::TopLevel);
    return !file.Failed(*last);
}

QString Doubt(const PupilFigures& figures) {
    int64_t rightFirstTime = 0;
    for (const KindTally& tally : figures.ByKind) rightFirstTime += tally.RightFirstTime;
    QStringList doubts;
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
    if (!ReadGameTotals(file, figures) || !ReadAssignment(file, figures) ||
        !ReadChecks(file, figures) || !ReadTaskChecks(file, figures) ||
        !ReadLastLevel(file, figures))
        return {std::nullopt, file.Problem()};
    const QString doubt = Doubt(figures);
    return {std::move(figures), doubt};
}

std::variant<PupilDetail, QString> ReadPupilDetail(const QString& path) {
    RecordFile file(path);
    PupilDetail detail;
    std::optional<QSqlQuery> games = file.Select(QStringLiteral(
        "SELECT started, coalesce(ended, ''), level_reached, successes, attempts, won "
        "FROM game ORDER BY started, id"));
    if (!games) return file.Problem();
    while (games->next())
        detail.Games.push_back({Utf8(games->value(0)), Utf8(games->value(1)),
                                std::clamp(ToInt32(games->value(2)), 0, drill::TopLevel),
                                games->value(3).toLongLong(), games->value(4).toLongLong(),
                                games->value(5).toLongLong() == 1});
    if (file.Failed(*games)) return file.Problem();

    const record::AnswerExpressions stored = record::AnswerExpressionsOf(file.SchemaVersion());
    std::optional<QSqlQuery> wrong =
        file.Select(QString::fromStdString("SELECT checked_at, " + stored.Kind +
                                           ", p6, g, w600, unit, typed, "
                                           "input_error IS NOT NULL, " +
                                           stored.Mistake + ", first_try = 1, " + stored.Question +
                                           " FROM answer WHERE correct IS NOT 1 ORDER BY id"));
    if (!wrong) return file.Problem();
    while (wrong->next()) {
        const std::optional<drill::ProblemKind> kind = KindOf(wrong->value(1));
        const std::optional<Mistake> mistake =
            WrongAnswerKind(wrong->value(7).toBool(), MistakeOf(wrong->value(8)));
        // Rows the figures leave out are left out here too.
        if (!kind || !mistake) continue;
        detail.WrongAnswers.push_back(
            {Utf8(wrong->value(0)),
             {*kind, ToInt32(wrong->value(2)), ToInt32(wrong->value(3)), ToInt32(wrong->value(4)),
              Utf8(wrong->value(5)), Utf8(wrong->value(10))},
             Utf8(wrong->value(6)),
             *mistake,
             wrong->value(9).toBool()});
    }
    if (file.Failed(*wrong)) return file.Problem();
    return detail;
}

}  // namespace reading
