#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "drill/language.h"
#include "reading/figures.h"

namespace results {

// What a column holds, which decides how it is written and sorted.
enum class CellKind { Text, Count, Percent, Time };

// The columns that name a row: the pupil's login and the assignment's title.
inline constexpr std::size_t LoginColumn = 0;
inline constexpr std::size_t AssignmentColumn = 1;

struct OverviewColumn {
    // Short, so that the table fits a screen and a page; a line break where
    // two short lines are narrower than one.
    std::string Header;
    // What the column counts, in whole words: the heading's tooltip and
    // accessible description, and the spreadsheet's heading.
    std::string Meaning;
    CellKind Kind;
};

// The class overview's columns, the same on screen, in the spreadsheet and on
// paper, in `language`.
std::vector<OverviewColumn> OverviewColumns(const drill::Language& language = drill::German());

// A cell: nothing (a rate without tasks, a pupil without mistakes), a text or
// an ISO time, a count, or a per-cent figure. Its words are in `language`.
using CellValue = std::variant<std::monostate, std::string, int64_t, double>;
CellValue OverviewCell(const reading::PupilFigures& pupil, std::size_t column,
                       const drill::Language& language = drill::German());

}  // namespace results
