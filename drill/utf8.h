#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drill {

// Splits UTF-8 text into its characters. A byte that does not start a valid
// sequence counts as one character of its own, so any input splits cleanly.
std::vector<std::string_view> SplitCharacters(std::string_view text);

}  // namespace drill
