// The drill's work per task: drawing a new task with its question, reading the
// typed answer and judging it.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "drill/answer.h"
#include "drill/judge.h"
#include "drill/problem.h"
#include "drill/random.h"

namespace {

using drill::Answer;
using drill::Problem;
using drill::ProblemKind;

// Prozentsatz, Prozentwert and Grundwert.
constexpr std::size_t KindCount = 3;

// What pupils type: every form of answer, and the usual slips.
constexpr std::array<std::string_view, 14> TypedAnswers{
    "9 kg",      "37,5 %", "37.5%", "75/2 %", "33 1/3 %", "37 1/2 m^2", "90 E",
    "  12 m2  ", "12, kg", "3 1",   "",       "abc",      "33,3 %",     "99999999999999999999 %"};

Problem NewTask(int level, ProblemKind kind, drill::RandomSource& random) {
    Problem problem;
    problem.Kind = kind;
    drill::GenerateNumbers(problem, level, random);
    drill::AskQuestion(problem, random);
    return problem;
}

// One new task per iteration at the level, the three kinds in turn.
void BM_NewTask(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    drill::ClockRandom random;
    std::size_t kind = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NewTask(level, static_cast<ProblemKind>(kind), random));
        kind = (kind + 1) % KindCount;
    }
}
BENCHMARK(BM_NewTask)->DenseRange(1, 8)->ArgName("level");

// One typed answer per iteration, going round the mix.
void BM_ReadAnswer(benchmark::State& state) {
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(drill::ReadAnswer(TypedAnswers[next]));
        next = (next + 1) % TypedAnswers.size();
    }
}
BENCHMARK(BM_ReadAnswer);

// One judgement per iteration over tasks of every level and kind, each with an
// answer from the mix that reads.
void BM_Judge(benchmark::State& state) {
    drill::ClockRandom random;
    std::vector<std::pair<Problem, Answer>> cases;
    for (int level = 1; level <= 8; ++level) {
        for (std::size_t kind = 0; kind < KindCount; ++kind) {
            for (const std::string_view text : TypedAnswers) {
                const auto reading = drill::ReadAnswer(text);
                if (const auto* answer = std::get_if<Answer>(&reading)) {
                    cases.emplace_back(NewTask(level, static_cast<ProblemKind>(kind), random),
                                       *answer);
                }
            }
        }
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& [problem, answer] = cases[next];
        benchmark::DoNotOptimize(drill::Judge(problem, answer));
        next = (next + 1) % cases.size();
    }
}
BENCHMARK(BM_Judge);

}  // namespace

BENCHMARK_MAIN();
