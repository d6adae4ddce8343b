#pragma once

#include <istream>
#include <ostream>

#include <QString>

namespace record {

// Deletes the record at `path` with its log, its index and the damaged copies
// set aside beside it, after a yes ("j" or "ja") on `in`. Returns the exit
// status: 0 when deleted, when there was nothing, or when the answer was no.
int Forget(const QString& path, std::istream& in, std::ostream& out);

}  // namespace record
