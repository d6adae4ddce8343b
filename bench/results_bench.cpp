// Opening a class's records and summing them up, as the overview does: 30
// pupils of 50 games with about 40 checks each, and with
// TALMIRON_BENCH_SCHOOL=1 a whole school of 1,000 such pupils. The records
// are written once, by the real recorder from games played through the real
// drill, into a temporary folder (in memory where /dev/shm is there, since the
// recorder waits for the disk at every check); only the reading is timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "results/class_reading.h"
#include "results/record_file.h"
#include "tests/results/recorded_pupils.h"

namespace {

constexpr int GamesEach = 50;
constexpr int TasksEach = 31;  // with the second tries, about 40 checks a game

struct WrittenClass {
    std::unique_ptr<QTemporaryDir> Folder;
    int64_t Checks = 0;
};

int64_t ChecksIn(const QString& path) {
    results::RecordFile file(path);
    std::optional<QSqlQuery> count = file.Select(QStringLiteral("SELECT count(*) FROM answer"));
    return count && count->next() ? count->value(0).toLongLong() : 0;
}

WrittenClass WriteClass(int pupils) {
    const QString base =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    WrittenClass written{
        std::make_unique<QTemporaryDir>(base + QStringLiteral("/results-bench-XXXXXX"))};
    const auto start = std::chrono::steady_clock::now();
    for (int pupil = 0; pupil < pupils; ++pupil) {
        const QString path = written.Folder->filePath(
            QStringLiteral("schueler-%1.sqlite").arg(pupil, 4, 10, QLatin1Char('0')));
        const results::test::RecordedPupil recorded =
            results::test::PlayAndRecord({"schueler" + std::to_string(pupil), GamesEach, TasksEach,
                                          static_cast<uint32_t>(pupil + 1)},
                                         path, false);
        if (!recorded.Problem.empty()) {
            std::fprintf(stderr, "results_bench: %s\n", recorded.Problem.c_str());
            std::exit(1);
        }
        written.Checks += ChecksIn(path);
    }
    std::fprintf(stderr, "results_bench: %d records, %lld checks written in %.1f s\n", pupils,
                 static_cast<long long>(written.Checks),
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return written;
}

void OpenAndSumUp(benchmark::State& state, const WrittenClass* written) {
    std::size_t pupils = 0;
    for (auto _ : state) {
        const results::ClassReading reading =
            results::ReadClass(results::FindRecordFiles({written->Folder->path()}));
        pupils = reading.Pupils.size();
        benchmark::DoNotOptimize(reading.Pupils.data());
    }
    state.counters["pupils"] = static_cast<double>(pupils);
    state.counters["checks"] = static_cast<double>(written->Checks);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    const WrittenClass schoolClass = WriteClass(30);
    benchmark::RegisterBenchmark("open a class, 30 pupils", OpenAndSumUp, &schoolClass)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    WrittenClass school;
    if (qEnvironmentVariableIntValue("TALMIRON_BENCH_SCHOOL") == 1) {
        school = WriteClass(1000);
        benchmark::RegisterBenchmark("open a school, 1000 pupils", OpenAndSumUp, &school)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(3);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
