// Opening a class's records and summing them up, as the overview does: 30
// pupils of 50 games with about 40 checks each, written once by the real
// recorder from games played through the real drill, into a temporary folder
// (in memory where /dev/shm is there, since the recorder waits for the disk at
// every check); only the reading is timed. A school's 1,000 records are the
// class's copied over and over: writing 2 million checks through the recorder
// takes longer than a benchmark should, and the reader opens and sums up every
// file all the same before it finds the logins it has seen. Beside them, 30
// hand-ins of one assignment, read with the table of its tasks, and the class's
// records and hand-ins together in one folder.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "drill/assignment.h"
#include "reading/class_reading.h"
#include "reading/record_file.h"
#include "tests/results/hand_in_fixture.h"
#include "tests/results/recorded_pupils.h"

namespace {

constexpr int GamesEach = 50;
constexpr int TasksEach = 31;  // with the second tries, about 40 checks a game

struct WrittenClass {
    std::unique_ptr<QTemporaryDir> Folder;
    int64_t Checks = 0;
};

QString TemporaryBase() {
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                     : QDir::tempPath();
}

int64_t ChecksIn(const QString& path) {
    reading::RecordFile file(path);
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

WrittenClass CopySchool(const WrittenClass& schoolClass, int records) {
    WrittenClass school{
        std::make_unique<QTemporaryDir>(TemporaryBase() + QStringLiteral("/results-bench-XXXXXX"))};
    const QStringList originals = QDir(schoolClass.Folder->path()).entryList(QDir::Files);
    for (int record = 0; record < records; ++record) {
        const QString original = originals[record % originals.size()];
        if (!QFile::copy(
                schoolClass.Folder->filePath(original),
                school.Folder->filePath(QStringLiteral("%1-%2").arg(record).arg(original)))) {
            std::fputs("results_bench: cannot copy a record\n", stderr);
            std::exit(1);
        }
        school.Checks +=
            ChecksIn(school.Folder->filePath(QStringLiteral("%1-%2").arg(record).arg(original)));
    }
    return school;
}

// A class's hand-ins of one assignment of 20 tasks: each pupil answers every
// task, some wrong first and right at the second try, some typed unreadably.
WrittenClass WriteHandIns(int pupils) {
    constexpr int Tasks = 20;
    WrittenClass written{
        std::make_unique<QTemporaryDir>(TemporaryBase() + QStringLiteral("/results-bench-XXXXXX"))};
    // The whole assignment in every game, as the game keeps it, and its last
    // task checked: finished hand-ins.
    const record::AssignmentRef assignment{"7b-1", "Prozente für die 7b",
                                           drill::WriteAssignment(results::test::HandInAssignment(
                                               "7b-1", "Prozente für die 7b", Tasks)),
                                           Tasks};
    for (int pupil = 0; pupil < pupils; ++pupil) {
        std::vector<results::test::HandInCheck> checks;
        for (int task = 1; task <= Tasks; ++task) {
            switch ((pupil + task) % 4) {
                case 0:
                    checks.push_back({task, "3 kg", drill::Mistake::FactorHundred});
                    checks.push_back({task, "", drill::Mistake::Right, false});
                    break;
                case 1:
                    checks.push_back({task, "drei", drill::Mistake::Unreadable});
                    [[fallthrough]];
                default: checks.push_back({task});
            }
        }
        const QString path = written.Folder->filePath(
            QStringLiteral("schueler-%1.sqlite").arg(pupil, 4, 10, QLatin1Char('0')));
        const std::string problem = results::test::WriteHandIn(
            path, "schueler" + std::to_string(pupil), assignment, 1'800'000'000 + pupil, checks);
        if (!problem.empty()) {
            std::fprintf(stderr, "results_bench: %s\n", problem.c_str());
            std::exit(1);
        }
        written.Checks += ChecksIn(path);
    }
    return written;
}

// The class's learning records and its hand-ins in one folder, as a teacher
// collects them.
WrittenClass MixClass(const WrittenClass& records, const WrittenClass& handIns) {
    WrittenClass mixed{
        std::make_unique<QTemporaryDir>(TemporaryBase() + QStringLiteral("/results-bench-XXXXXX"))};
    for (const auto& [from, prefix] : {std::pair{&records, QStringLiteral("protokoll-")},
                                       std::pair{&handIns, QStringLiteral("abgabe-")}}) {
        for (const QString& name : QDir(from->Folder->path()).entryList(QDir::Files)) {
            if (!QFile::copy(from->Folder->filePath(name), mixed.Folder->filePath(prefix + name))) {
                std::fputs("results_bench: cannot copy a file of the class\n", stderr);
                std::exit(1);
            }
        }
        mixed.Checks += from->Checks;
    }
    return mixed;
}

void OpenAndSumUp(benchmark::State& state, const WrittenClass* written) {
    std::size_t records = 0;
    for (auto _ : state) {
        const reading::ClassReading reading =
            reading::ReadClass(reading::FindRecordFiles({written->Folder->path()}));
        records = reading.Pupils.size() + reading.Notes.size();
        benchmark::DoNotOptimize(reading.Pupils.data());
    }
    state.counters["records"] = static_cast<double>(records);
    state.counters["checks"] = static_cast<double>(written->Checks);
}

}  // namespace

// The overview and the table of the assignment's tasks, as the window shows them.
void OpenHandIns(benchmark::State& state, const WrittenClass* written) {
    std::size_t tasks = 0;
    for (auto _ : state) {
        const reading::ClassReading reading =
            reading::ReadClass(reading::FindRecordFiles({written->Folder->path()}));
        tasks = reading::TasksOf(reading, "7b-1").size();
        benchmark::DoNotOptimize(reading.Pupils.data());
    }
    state.counters["tasks"] = static_cast<double>(tasks);
    state.counters["checks"] = static_cast<double>(written->Checks);
}

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    const WrittenClass schoolClass = WriteClass(30);
    benchmark::RegisterBenchmark("open a class, 30 pupils", OpenAndSumUp, &schoolClass)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    const WrittenClass handIns = WriteHandIns(30);
    benchmark::RegisterBenchmark("open a class's hand-ins of one assignment, 30 pupils",
                                 OpenHandIns, &handIns)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    const WrittenClass mixed = MixClass(schoolClass, handIns);
    benchmark::RegisterBenchmark("open a class, 30 records and 30 hand-ins", OpenAndSumUp, &mixed)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    const WrittenClass school = CopySchool(schoolClass, 1000);
    benchmark::RegisterBenchmark("open a school, 1000 records", OpenAndSumUp, &school)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
