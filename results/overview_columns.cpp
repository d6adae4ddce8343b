#include "results/overview_columns.h"

#include <functional>
#include <optional>

namespace results {
namespace {

CellValue Maybe(const std::optional<double>& rate) {
    if (rate) return *rate;
    return {};
}

// The pupil as a teacher tells the rows apart: the login, and for a hand-in
// the assignment and, after several, how many attempts there were.
std::string PupilLabel(const PupilFigures& p) {
    std::string label = p.Login;
    if (!p.AssignmentTitle.empty()) label += " · " + p.AssignmentTitle;
    if (p.Attempts > 1) label += " (" + std::to_string(p.Attempts) + " Versuche)";
    return label;
}

struct ColumnDefinition {
    OverviewColumn Column;
    std::function<CellValue(const PupilFigures&)> Value;
};

const std::vector<ColumnDefinition>& Definitions() {
    using drill::ProblemKind;
    const auto kindRate = [](ProblemKind kind) {
        const std::string name(drill::QuantityName(kind));
        return ColumnDefinition{
            {name, name + " beim ersten Mal richtig", CellKind::Percent},
            [kind](const PupilFigures& p) { return Maybe(p.FirstTimeRate(kind)); }};
    };
    static const std::vector<ColumnDefinition> definitions{
        {{"Schüler", "Schüler", CellKind::Text},
         [](const PupilFigures& p) { return CellValue{PupilLabel(p)}; }},
        {{"Spiele", "Spiele", CellKind::Count},
         [](const PupilFigures& p) { return CellValue{p.Games}; }},
        {{"Aufgaben", "Aufgaben", CellKind::Count},
         [](const PupilFigures& p) { return CellValue{p.Tasks}; }},
        {{"1. Mal richtig", "beim ersten Mal richtig", CellKind::Percent},
         [](const PupilFigures& p) { return Maybe(p.FirstTimeRate()); }},
        kindRate(ProblemKind::Prozentsatz),
        kindRate(ProblemKind::Prozentwert),
        kindRate(ProblemKind::Grundwert),
        {{"Stufe", "höchste Stufe", CellKind::Count},
         [](const PupilFigures& p) { return CellValue{int64_t{p.HighestLevel}}; }},
        {{"zuletzt", "zuletzt gespielt", CellKind::Time},
         [](const PupilFigures& p) { return CellValue{p.LastPlayed}; }},
        {{"häufigster Fehler", "häufigster Fehler", CellKind::Text},
         [](const PupilFigures& p) {
             const std::optional<Mistake> mistake = p.MostFrequentMistake();
             return mistake ? CellValue{std::string(MistakeName(*mistake))} : CellValue{};
         }},
    };
    return definitions;
}

}  // namespace

const std::vector<OverviewColumn>& OverviewColumns() {
    static const std::vector<OverviewColumn> columns = [] {
        std::vector<OverviewColumn> list;
        for (const ColumnDefinition& definition : Definitions()) list.push_back(definition.Column);
        return list;
    }();
    return columns;
}

CellValue OverviewCell(const PupilFigures& pupil, std::size_t column) {
    return Definitions().at(column).Value(pupil);
}

}  // namespace results
