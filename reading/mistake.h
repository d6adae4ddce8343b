#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "drill/mistake_words.h"
#include "drill/vocabulary.h"

namespace reading {

using drill::Mistake;

// How often each kind of mistake was made, by the drill's Mistake.
using MistakeCounts = std::array<int64_t, drill::MistakeVocabulary.size()>;
inline int64_t& CountOf(MistakeCounts& counts, Mistake mistake) {
    return counts[static_cast<std::size_t>(mistake)];
}
inline int64_t CountOf(const MistakeCounts& counts, Mistake mistake) {
    return counts[static_cast<std::size_t>(mistake)];
}

// The words a pupil reads about a mistake are the drill's, so that a quiz
// beside the game says the same.
using drill::MistakeAdvice;
using drill::MistakeExplanation;

}  // namespace reading
