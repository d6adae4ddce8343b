// Any bytes: the first ones make a task, either drawn as the game draws it or
// with any numbers a Problem can hold, the rest is typed as the answer and
// diagnosed. Besides crashes and hangs, it checks that the diagnosis calls an
// answer right exactly when the judge does.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <variant>

#include "drill/answer.h"
#include "drill/diagnosis.h"
#include "drill/judge.h"
#include "drill/problem.h"
#include "tests/fuzz/byte_random.h"
#include "tests/fuzz/require.h"

namespace {

using drill::Problem;
using drill::ProblemKind;

constexpr int32_t Largest = std::numeric_limits<int32_t>::max();

// Any 32-bit number, both signs and both ends of the range included.
int32_t AnyNumber(fuzz::ByteRandom& random) {
    const int32_t magnitude = random.Random(Largest);
    return random.Random(2) == 0 ? magnitude : -magnitude - random.Random(2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ByteRandom random({data, size});
    Problem problem;
    problem.Kind = static_cast<ProblemKind>(random.Random(3));
    const bool drawn = random.Random(2) == 0;
    if (drawn) {
        drill::GenerateNumbers(problem, random.Random(10), random);
        drill::AskQuestion(problem, random);
    } else {
        problem.P6 = AnyNumber(random);
        problem.G = AnyNumber(random);
        problem.W600 = AnyNumber(random);
    }

    const auto read = drill::ReadAnswer(random.Rest());
    const auto* answer = std::get_if<drill::Answer>(&read);
    if (answer == nullptr) {
        return 0;
    }
    const drill::Mistake mistake = drill::Diagnose(problem, *answer);
    fuzz::Require(!drill::MistakeName(mistake).empty(), "every mistake has a name");
    const drill::Verdict verdict = drill::Judge(problem, *answer);
    if (drawn && !verdict.Error) {
        fuzz::Require(verdict.Correct == (mistake == drill::Mistake::Right),
                      "right exactly when the judge says so");
    }
    return 0;
}
