#pragma once

#include <optional>

#include <QString>
#include <QStringList>

namespace record {

// What the command line says about the record.
enum class RecordFlag { None, Record, NoRecord };

// The value of record= in the text of a configuration file, the last such line
// counting; nothing when no line says it. A value that is neither true nor
// false is set aside, and said in `complaint`.
std::optional<bool> RecordSetting(const QString& text, QString& complaint);

// Whether this run keeps a record: --no-record wins over everything, then
// --record, then the strongest file of `configFiles` (weakest first) that says
// record=; else not. A file that cannot be read or says something else is
// named on standard error and passed over.
bool RecordingSwitchedOn(RecordFlag flag, const QStringList& configFiles);

}  // namespace record
