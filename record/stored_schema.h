#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// What a record file holds, as the writer writes it and every reader checks
// it: its tables and columns for each schema version, and how the codes of
// today read from an older file. Standard library only, so that the game's
// side, its SQLite module and the evaluation share it.
namespace record {

// The schema version this program writes, kept in PRAGMA user_version.
inline constexpr int SchemaVersion = 3;
// The oldest version whose files are read and migrated.
inline constexpr int FirstSchemaVersion = 1;

inline constexpr std::string_view PupilTable = "pupil";
inline constexpr std::string_view GameTable = "game";
inline constexpr std::string_view AnswerTable = "answer";

// What one check fills in, in the order the writer binds it. Kinds of task,
// of mistake and of input error are stored as the drill's codes.
inline constexpr std::array<std::string_view, 17> CheckColumns{
    "game_id",     "checked_at", "kind",        "p6",           "g",           "w600",
    "unit",        "question",   "task_number", "level_before", "level_after", "typed",
    "input_error", "correct",    "first_try",   "mistake",      "seconds",
};

struct StoredTable {
    std::string_view Name;
    std::vector<std::string_view> Columns;
};

// The tables a file of `version` has, with the columns a reader relies on.
std::vector<StoredTable> StoredTables(int version);

// SQL expressions over a row of the answer table of a file of `version`
// that give what the current schema stores: the codes, and the question as
// shown (empty where the file did not keep it).
struct AnswerExpressions {
    std::string Kind;
    std::string InputError;
    std::string Mistake;
    std::string Question;
};
AnswerExpressions AnswerExpressionsOf(int version);

}  // namespace record
