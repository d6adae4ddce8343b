#pragma once

#include <cstdint>
#include <string>

#include "drill/numbers.h"
#include "drill/problem.h"

namespace drill::test {

// The asked quantity of a task, plus `extraWholes`, as a pupil would type it.
inline std::string TypedQuantity(const Problem& problem, int32_t extraWholes) {
    switch (problem.Kind) {
        case ProblemKind::Prozentsatz: return FormatMixed(problem.P6 + 6 * extraWholes, 6) + " %";
        case ProblemKind::Prozentwert:
            return FormatMixed(problem.W600 + 600 * extraWholes, 600) + problem.UnitText;
        case ProblemKind::Grundwert:
            return FormatMixed(problem.G + extraWholes, 1) + problem.UnitText;
    }
    return {};
}

inline std::string RightAnswer(const Problem& problem) { return TypedQuantity(problem, 0); }

// Off by one whole, with the right unit: judged, and judged wrong.
inline std::string WrongAnswer(const Problem& problem) { return TypedQuantity(problem, 1); }

}  // namespace drill::test
