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
    std::string_view Header;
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
