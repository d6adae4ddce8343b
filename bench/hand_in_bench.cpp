// The hand-in's write after a check, at the 1st check and at the 60th: each
// writes the whole work anew, synced, and must cost about the same (the
// snapshot is kept in memory, so nothing grows with the square of the checks).
// Run it in a folder on the disk to be measured: the files go to a temporary
// folder in the current one, as a /tmp in memory would sync nothing.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "record/hand_in.h"

namespace {

record::CheckEntry Check(int task) {
    record::CheckEntry check;
    check.CheckedAt = std::chrono::system_clock::now();
    check.Kind = drill::ProblemKind::Prozentwert;
    check.Question = "Wie viel sind 20 % von 150 kg ?";
    check.Unit = "kg";
    check.Typed = "30 kg";
    check.TaskNumber = task;
    check.Correct = true;
    check.FirstTry = true;
    check.Attempts = task;
    return check;
}

void HandInWriteAtCheck(benchmark::State& state) {
    const int at = static_cast<int>(state.range(0));
    const QTemporaryDir folder(QDir::current().filePath(QStringLiteral("hand-in-bench-XXXXXX")));
    for (auto _ : state) {
        state.PauseTiming();
        record::HandIn handIn({folder.path(),
                               folder.path(),
                               "ben",
                               {"7b-4711", "Prozente", "count = 60\n", 60},
                               nullptr});
        if (handIn.Open()) state.SkipWithError("the hand-in does not open");
        handIn.Write(record::GameStart{std::chrono::system_clock::now()});
        for (int task = 1; task < at; ++task) handIn.Write(Check(task));
        state.ResumeTiming();
        if (handIn.Write(Check(at))) state.SkipWithError("the hand-in is not written");
    }
}
BENCHMARK(HandInWriteAtCheck)->Arg(1)->Arg(60)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt SQL finds its SQLite driver through the application.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
