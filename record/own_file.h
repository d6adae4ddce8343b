#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include <QString>

namespace record {

// A file this process created under its name, known by its identity, so that
// it only ever replaces itself: in a drop box (mode 1733) the pupil may create
// and rename but not list, and a rename would replace the pupil's own other
// files (a second window of the same assignment) as readily as this one.
struct OwnFile {
    QString Path;
    dev_t Device = 0;
    ino_t Inode = 0;
};

// Fills a new file, given its path; it is empty, not there being no option.
using FillFile = std::function<std::optional<std::string>(const QString& part)>;

// Creates `path` exclusively (never following a link left there), then puts
// the first filled file in its place. Returns the file, or why not; on a
// failure nothing of this call is left behind.
std::variant<OwnFile, std::string> ClaimOwnFile(const QString& path, const FillFile& fill);

// Fills a new file beside `file` and puts it in its place, in one step, when
// the name still holds the file last put there by this process; a reader sees
// the old whole file or the new one. `file` then names the new one.
std::optional<std::string> ReplaceOwnFile(OwnFile& file, const FillFile& fill);

}  // namespace record
