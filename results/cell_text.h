#pragma once

#include <string>
#include <string_view>

#include <QString>
#include <QVariant>

#include "results/overview_columns.h"

namespace results {

// A UTF-8 text of the figures as Qt's.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A record's UTC time as German local time, "16.12.2026 19:04"; a time the
// record holds in another form is shown as it is.
QString LocalTimeText(const std::string& isoUtc);

// A cell as people read it: "83,3 %", "16.12.2026 19:04".
QString DisplayText(const CellValue& value, CellKind kind);
// A cell as a German spreadsheet reads it: numbers with a decimal comma and
// no unit, the per cent being in the heading.
QString SpreadsheetText(const CellValue& value, CellKind kind);
// What a column sorts by: numbers as numbers, times as their ISO text.
QVariant SortKey(const CellValue& value);

// A per-cent figure with one decimal and a comma: "83,3".
QString PercentNumber(double percent);

}  // namespace results
