// A worksheet of the most tasks a sheet holds: drawing its tasks, and writing
// it as a PDF file with its fonts embedded, as --worksheet does.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "drill/random.h"
#include "drill/worksheet.h"
#include "worksheet/sheet_pdf.h"

namespace {

worksheet::SheetOrder FullSheet(uint32_t seed) {
    worksheet::SheetOrder order;
    order.Request.Level = drill::TopTaskLevel;
    order.Request.Count = drill::MaxSheetTasks;
    order.Seed = seed;
    return order;
}

// The drill's part: the tasks with their solutions.
void BM_DrawSheet(benchmark::State& state) {
    drill::SeededRandom random(1);
    const drill::SheetRequest request = FullSheet(1).Request;
    for (auto _ : state) {
        benchmark::DoNotOptimize(drill::DrawSheet(request, random));
    }
}
BENCHMARK(BM_DrawSheet)->Unit(benchmark::kMicrosecond);

// The whole of it: a new sheet each time, laid out, painted and written beside
// its place, then renamed.
void BM_WriteSheetPdf(benchmark::State& state) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    uint32_t seed = 0;
    for (auto _ : state) {
        const QString fault =
            worksheet::WriteSheetPdf(path, worksheet::MakeSheet(FullSheet(++seed)));
        if (!fault.isEmpty()) {
            state.SkipWithError(fault.toLocal8Bit().constData());
            break;
        }
    }
}
BENCHMARK(BM_WriteSheetPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    // Fonts and PDF need a GUI application, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
