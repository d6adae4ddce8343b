#pragma once

#include <optional>

#include <QString>

namespace reading {

// The account that owns a file: its login, or its numeric id where the
// system knows no name for it.
struct FileOwner {
    unsigned Id = 0;
    QString Login;
};
// Nothing when the file cannot be looked at.
std::optional<FileOwner> OwnerOf(const QString& path);

}  // namespace reading
