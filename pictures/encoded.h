#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pictures {

// The bytes of a picture file, or why there are none.
struct Encoded {
    std::vector<std::uint8_t> bytes;
    std::string error;
};

}  // namespace pictures
