#pragma once

#include <optional>
#include <string>

#include <QSqlDatabase>

#include "record/stored_schema.h"

namespace record {

// Why a file of a newer or unknown schema is not written, or
// nothing for a file this program can write.
std::optional<std::string> RefuseForeign(QSqlDatabase& database);

// Brings the open database to SchemaVersion from any older version, fresh
// files (version 0) included; must run inside a write transaction, so that
// two games starting at once migrate once. A newer file is left as it is and
// the reason returned.
std::optional<std::string> MigrateToCurrent(QSqlDatabase& database);

}  // namespace record
