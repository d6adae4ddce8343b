/*
 * Holds one list of columns, written in German, from which headings and cell values are both
 * drawn. OverviewColumns() says each definition's texts in the language asked for, and
 * OverviewCell() runs the function stored at the given position on one pupil's figures. A column's
 * index therefore means the same in both, and callers walk them with a single counter. A change to
 * the list reaches the table, the spreadsheet and the printed pages together.
 */
#include "results/overview_columns.h"

#include <functional>
#include <optional>

namespace results {
namespace {

CellValue Maybe(const std::optional<double>& rate) {
    // Asks whether there is a rate, not how high it is: 0.0 stays a rate, and only a missing one
    // becomes the empty cell.
    if (rate) return *rate;
    return {};
}

// A column in German, said in the reader's language when asked for. A rate
// of one kind of task is headed by the kind's name, which the language gives.
struct ColumnDefinition {
    const char* Header;
    const char* Meaning;
    CellKind Kind;
    // The language matters only to the column of the most frequent mistake, whose cell is a word;
    // the others ignore it.
    std::function<CellValue(const reading::PupilFigures&, const drill::Language&)> Value;
    // Set only by kindRate below. Said() takes it as the sign that both texts hold a %1 for the
    // kind's name.
    std::optional<drill::ProblemKind> RateOf = std::nullopt;
};

const std::vector<ColumnDefinition>& Definitions() {
    using drill::ProblemKind;
    const auto kindRate = [](ProblemKind kind) {
        // The kind is captured by value, because the stored function lives on in the static list
        // after this call has returned.
        return ColumnDefinition{drill::Marked("Results", "1. Mal\nrichtig:\n%1"),
                                drill::Marked("Results", "%1 beim ersten Mal richtig"),
                                CellKind::Percent,
                                [kind](const reading::PupilFigures& p, const drill::Language&) {
                                    return Maybe(p.FirstTimeRate(kind));
                                },
                                kind};
    };
    // Built at the first call and shared from then on. The order here is the order of the columns,
    // and login and assignment must keep the first two places, since LoginColumn and
    // AssignmentColumn name them by number.
    static const std::vector<ColumnDefinition> definitions{
        {drill::Marked("Results", "Schüler"), drill::Marked("Results", "Schüler (Anmeldename)"),
         CellKind::Text,
         [](const reading::PupilFigures& p, const drill::Language&) { return CellValue{p.Login}; }},
        {drill::Marked("Results", "Übung"),
         drill::Marked("Results", "Übung (leer für freie Spiele und Lernprotokolle)"),
         CellKind::Text,
         [](const reading::PupilFigures& p, const drill::Language&) {
             // A missing title becomes an empty cell, like a missing rate, and not a text of
             // length zero.
             return p.AssignmentTitle.empty() ? CellValue{} : CellValue{p.AssignmentTitle};
         }},
        {drill::Marked("Results", "Versuche"),
         drill::Marked("Results",
                       "Versuche (gezählt wird einer, die anderen stehen in den Hinweisen)"),
         CellKind::Count,
         [](const reading::PupilFigures& p, const drill::Language&) {
             // Named as int64_t so that the number lands in the variant's count and not in its
             // double, which stands for per cent.
             return CellValue{int64_t{p.Attempts}};
         }},
        {drill::Marked("Results", "Spiele"), drill::Marked("Results", "Spiele"), CellKind::Count,
         [](const reading::PupilFigures& p, const drill::Language&) { return CellValue{p.Games}; }},
        {drill::Marked("Results", "Aufgaben"), drill::Marked("Results", "Aufgaben"),
         CellKind::Count,
         [](const reading::PupilFigures& p, const drill::Language&) { return CellValue{p.Tasks}; }},
        {drill::Marked("Results", "1. Mal\nrichtig"),
         drill::Marked("Results", "beim ersten Mal richtig"), CellKind::Percent,
         [](const reading::PupilFigures& p, const drill::Language&) {
             return Maybe(p.FirstTimeRate());
         }},
        kindRate(ProblemKind::Prozentsatz),
        kindRate(ProblemKind::Prozentwert),
        kindRate(ProblemKind::Grundwert),
        {drill::Marked("Results", "Stufe"), drill::Marked("Results", "höchste Stufe"),
         CellKind::Count,
         [](const reading::PupilFigures& p, const drill::Language&) {
             return CellValue{int64_t{p.HighestLevel}};
         }},
        {drill::Marked("Results", "zuletzt"), drill::Marked("Results", "zuletzt gespielt"),
         CellKind::Time,
         [](const reading::PupilFigures& p, const drill::Language&) {
             return CellValue{p.LastPlayed};
         }},
        {drill::Marked("Results", "häufigster\nFehler"),
         drill::Marked("Results", "häufigster Fehler"), CellKind::Text,
         [](const reading::PupilFigures& p, const drill::Language& language) {
             // Without mistakes there is no most frequent one, and the cell stays empty.
             const std::optional<drill::Mistake> mistake = p.MostFrequentMistake();
             return mistake ? CellValue{drill::MistakeName(*mistake, language)} : CellValue{};
         }},
    };
    return definitions;
}

OverviewColumn Said(const ColumnDefinition& definition, const drill::Language& language) {
    if (definition.RateOf) {
        // The template is translated first and filled afterwards, so one translation serves all
        // three kinds: for a name X, "%1 beim ersten Mal richtig" becomes "X beim ersten Mal
        // richtig".
        const std::string name = drill::QuantityName(*definition.RateOf, language);
        return {drill::Fill(language.Say("Results", definition.Header), {name}),
                drill::Fill(language.Say("Results", definition.Meaning), {name}), definition.Kind};
    }
    return {language.Say("Results", definition.Header), language.Say("Results", definition.Meaning),
            definition.Kind};
}

}  // namespace

std::vector<OverviewColumn> OverviewColumns(const drill::Language& language) {
    std::vector<OverviewColumn> columns;
    for (const ColumnDefinition& definition : Definitions())
        columns.push_back(Said(definition, language));
    return columns;
}

CellValue OverviewCell(const reading::PupilFigures& pupil, std::size_t column,
                       const drill::Language& language) {
    // A column beyond the list makes at() throw std::out_of_range.
    return Definitions().at(column).Value(pupil, language);
}

}  // namespace results
