#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "drill/vocabulary.h"

namespace results {

using drill::Mistake;

// How often each kind of mistake was made, by the drill's Mistake.
using MistakeCounts = std::array<int64_t, drill::MistakeVocabulary.size()>;
inline int64_t& CountOf(MistakeCounts& counts, Mistake mistake) {
    return counts[static_cast<std::size_t>(mistake)];
}
inline int64_t CountOf(const MistakeCounts& counts, Mistake mistake) {
    return counts[static_cast<std::size_t>(mistake)];
}

// What the mistake is, said to the pupil who made it.
std::string_view MistakeExplanation(Mistake mistake);
// What helps against it, said to the same pupil.
std::string_view MistakeAdvice(Mistake mistake);

}  // namespace results
