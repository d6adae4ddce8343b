#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzz {

// A broken invariant is a finding like a crash: say which one, then abort so
// that libFuzzer keeps the input.
inline void Require(bool holds, const char* invariant) {
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", invariant);
        std::abort();
    }
}

}  // namespace fuzz
