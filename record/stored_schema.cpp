#include "record/stored_schema.h"

#include <utility>

#include "drill/vocabulary.h"

namespace record {
namespace {

struct OldWord {
    std::string_view Word;
    std::string_view Code;
};

// What files of schema 1 hold instead of the codes: the German display words
// of their day, kept here as they were, whatever the display says today.
constexpr std::array<OldWord, 3> Version1Kinds{{
    {"Prozentsatz", "p"},
    {"Prozentwert", "W"},
    {"Grundwert", "G"},
}};
constexpr std::array<OldWord, 6> Version1Mistakes{{
    {"richtig", "right"},
    {"Faktor 100", "x100"},
    {"gegebenen Wert übernommen", "given"},
    {"falsche Formel", "formula"},
    {"gerundet", "rounded"},
    {"anderer Fehler", "other"},
}};

// The text as an SQL string literal.
std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

// A value the table does not know stays as it was, so that nothing is lost
// and the reader can tell it foreign.
template <typename Table>
std::string Translated(std::string_view column, const Table& words) {
    std::string expression = "CASE " + std::string(column);
    for (const OldWord& word : words)
        expression += " WHEN " + Quoted(word.Word) + " THEN " + Quoted(word.Code);
    return expression + " ELSE " + std::string(column) + " END";
}

// Schema 1 kept the input error as the number of the drill's InputError.
std::string InputErrorOfNumber(std::string_view column) {
    std::string expression = "CASE " + std::string(column);
    for (const drill::InputErrorWords& words : drill::InputErrorVocabulary)
        expression += " WHEN " + std::to_string(static_cast<int>(words.Error)) + " THEN " +
                      Quoted(words.Code);
    return expression + " ELSE " + std::string(column) + " END";
}

}  // namespace

std::vector<StoredTable> StoredTables(int version) {
    std::vector<std::string_view> answer{"id"};
    for (const std::string_view column : CheckColumns)
        if (version > 1 || (column != "question" && column != "task_number"))
            answer.push_back(column);
    std::vector<std::string_view> game{"id",        "started",  "ended", "level_reached",
                                       "successes", "attempts", "won"};
    if (version > 1) game.insert(game.end(), {"assignment_id", "assignment_title"});
    if (version > 2) game.insert(game.end(), {"assignment", "finished_at"});
    return {
        {PupilTable, {"id", "login"}},
        {GameTable, std::move(game)},
        {AnswerTable, std::move(answer)},
    };
}

AnswerExpressions AnswerExpressionsOf(int version) {
    if (version == 1)
        return {Translated("kind", Version1Kinds), InputErrorOfNumber("input_error"),
                Translated("mistake", Version1Mistakes), "''"};
    return {"kind", "input_error", "mistake", "question"};
}

}  // namespace record
