#pragma once

#include <optional>
#include <string>

#include "record/entries.h"

namespace record {

// Where the writer puts the entries: made anywhere, then used and destroyed
// on the writer's thread only. A failure returns why, in words for the user.
class Sink {
public:
    virtual ~Sink() = default;
    virtual std::optional<std::string> Open() = 0;
    virtual std::optional<std::string> Write(const Entry& entry) = 0;
    // After the last entry of a normal close; what is written stays written
    // even if the close fails.
    virtual std::optional<std::string> Close() = 0;
};

}  // namespace record
