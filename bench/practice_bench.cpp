// A practice sheet for a pupil with a long record: about 10,000 checks,
// written once by the real recorder from games played through the real drill
// (in memory where /dev/shm is there). Timed: reading the record and making
// the plan, as --for does; and that with the tasks drawn and the PDF written.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <variant>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "reading/record_file.h"
#include "tests/results/recorded_pupils.h"
#include "worksheet/practice_source.h"
#include "worksheet/sheet_pdf.h"

namespace {

// With the second tries, about 40 checks a game of 31 tasks.
constexpr int Games = 260;
constexpr int TasksEach = 31;

struct WrittenRecord {
    std::unique_ptr<QTemporaryDir> Folder;
    QString Path;
    int64_t Checks = 0;
};

WrittenRecord WriteRecord() {
    const QString base =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    WrittenRecord written;
    written.Folder =
        std::make_unique<QTemporaryDir>(base + QStringLiteral("/practice-bench-XXXXXX"));
    written.Path = written.Folder->filePath(QStringLiteral("lernprotokoll.sqlite"));
    const auto start = std::chrono::steady_clock::now();
    const results::test::RecordedPupil recorded =
        results::test::PlayAndRecord({"ben", Games, TasksEach, 4711}, written.Path, false);
    if (!recorded.Problem.empty()) {
        std::fprintf(stderr, "practice_bench: %s\n", recorded.Problem.c_str());
        std::exit(1);
    }
    reading::RecordFile file(written.Path);
    std::optional<QSqlQuery> count = file.Select(QStringLiteral("SELECT count(*) FROM answer"));
    written.Checks = count && count->next() ? count->value(0).toLongLong() : 0;
    std::fprintf(stderr, "practice_bench: %lld checks written in %.1f s\n",
                 static_cast<long long>(written.Checks),
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return written;
}

worksheet::PracticePlan Plan(const WrittenRecord& record, benchmark::State& state) {
    auto plan = worksheet::PlanFor(record.Path);
    if (const auto* why = std::get_if<QString>(&plan))
        state.SkipWithError(why->toLocal8Bit().constData());
    return std::holds_alternative<worksheet::PracticePlan>(plan)
               ? std::get<worksheet::PracticePlan>(plan)
               : worksheet::PracticePlan{};
}

void PlanFromRecord(benchmark::State& state, const WrittenRecord* record) {
    for (auto _ : state) benchmark::DoNotOptimize(Plan(*record, state));
    state.counters["checks"] = static_cast<double>(record->Checks);
}

void SheetFromRecord(benchmark::State& state, const WrittenRecord* record) {
    const QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("uebungsblatt.pdf"));
    uint32_t seed = 0;
    for (auto _ : state) {
        worksheet::SheetOrder order;
        order.Seed = ++seed;
        worksheet::AimAt(order, Plan(*record, state));
        const QString fault = worksheet::WriteSheetPdf(path, worksheet::MakeSheet(order));
        if (!fault.isEmpty()) {
            state.SkipWithError(fault.toLocal8Bit().constData());
            break;
        }
    }
    state.counters["checks"] = static_cast<double>(record->Checks);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Fonts and PDF need a GUI application, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    const WrittenRecord record = WriteRecord();
    benchmark::RegisterBenchmark("practice plan from a record", PlanFromRecord, &record)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("practice sheet as PDF from a record", SheetFromRecord, &record)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
