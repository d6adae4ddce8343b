#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "results/figures.h"

namespace results {

// What a column holds, which decides how it is written and sorted.
enum class CellKind { Text, Count, Percent, Time };

struct OverviewColumn {
    std::string Header;  // short, so that the table fits a screen and a page
    // What the column counts, in whole words: the heading's tooltip and
    // accessible description, and the spreadsheet's heading.
    std::string Meaning;
    CellKind Kind;
};

// The class overview's columns, the same on screen, in the spreadsheet and on
// paper.
const std::vector<OverviewColumn>& OverviewColumns();

// A cell: nothing (a rate without tasks, a pupil without mistakes), a text or
// an ISO time, a count, or a per-cent figure.
using CellValue = std::variant<std::monostate, std::string, int64_t, double>;
CellValue OverviewCell(const PupilFigures& pupil, std::size_t column);

}  // namespace results
