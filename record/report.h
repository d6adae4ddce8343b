#pragma once

#include <string_view>

#include <QString>

namespace record {

// One line on standard error about the record at `path`.
void PrintToStderr(const QString& path, std::string_view what);

}  // namespace record
