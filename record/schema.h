#pragma once

#include <optional>
#include <string>

#include <QSqlDatabase>

namespace record {

// The schema version this program writes, kept in PRAGMA user_version.
inline constexpr int SchemaVersion = 1;

// Why a file of a newer schema than this program's is not written, or
// nothing for a file this program can write.
std::optional<std::string> RefuseNewer(QSqlDatabase& database);

// Brings the open database to SchemaVersion from any older version, fresh
// files (version 0) included; must run inside a write transaction, so that
// two games starting at once migrate once. A newer file is left as it is and
// the reason returned.
std::optional<std::string> MigrateToCurrent(QSqlDatabase& database);

}  // namespace record
