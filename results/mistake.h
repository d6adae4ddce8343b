#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace results {

// The kinds of mistake a record names, and the answers it could not read at
// all, which a teacher wants to see beside them.
enum class Mistake {
    FactorHundred,
    GivenValueCopied,
    WrongFormula,
    Rounded,
    Other,
    Unreadable,
};
inline constexpr std::size_t MistakeCount = 6;
inline constexpr std::array<Mistake, MistakeCount> AllMistakes{
    Mistake::FactorHundred, Mistake::GivenValueCopied, Mistake::WrongFormula, Mistake::Rounded,
    Mistake::Other,         Mistake::Unreadable,
};

// The kind a record's mistake column names; nothing for "richtig" and for any
// word the record should not hold.
std::optional<Mistake> MistakeNamed(std::string_view recordWord);

// The German name, as the record spells it (the drill's diagnosis names
// them), for headings a teacher reads.
std::string_view MistakeName(Mistake mistake);

// What the mistake is, said to the pupil who made it.
std::string_view MistakeExplanation(Mistake mistake);
// What helps against it, said to the same pupil.
std::string_view MistakeAdvice(Mistake mistake);

using MistakeCounts = std::array<int64_t, MistakeCount>;
inline int64_t& CountOf(MistakeCounts& counts, Mistake mistake) {
    return counts[static_cast<std::size_t>(mistake)];
}
inline int64_t CountOf(const MistakeCounts& counts, Mistake mistake) {
    return counts[static_cast<std::size_t>(mistake)];
}

}  // namespace results
