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

// A record's UTC time as local time in the user's language, "16.12.2026 19:04"
// in German; a time the record holds in another form is shown as it is.
QString LocalTimeText(const std::string& isoUtc);

// A cell as people read it: "83,3 %", "16.12.2026 19:04".
QString DisplayText(const CellValue& value, CellKind kind);
// A cell as a spreadsheet of the user's language reads it: numbers with its
// decimal sign and no unit, the per cent being in the heading.
QString SpreadsheetText(const CellValue& value, CellKind kind);
// What a column sorts by: numbers as numbers, times as their ISO text.
QVariant SortKey(const CellValue& value);

// A per-cent figure with one decimal, as the user's language writes it:
// "83,3" in German, "83.3" in English.
QString PercentNumber(double percent);

// How the user's language writes a day: "dd.MM.yyyy" in German.
QString DateFormat();

}  // namespace results
