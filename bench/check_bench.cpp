// The check-to-screen time: Game::CheckAnswer making its display calls on a
// display that only keeps the answer box's text, then the outcome handed to the
// learning record, as the window does. Without the record; with it, its writer
// dropping what it gets (what the game's thread pays); and with it writing into
// a real SQLite file on its own thread meanwhile.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "drill/display.h"
#include "drill/game.h"
#include "record/journal.h"
#include "record/recorder.h"

namespace {

using drill::Element;

// What a window is to the game, with nothing drawn.
class BlankDisplay final : public drill::Display {
public:
    void SetText(Element element, const std::string& text) override {
        if (element == Element::LoesungE) typed_ = text;
    }
    std::string Text(Element) const override { return typed_; }
    void SetVisible(Element, bool) override {}
    void SetColour(Element, drill::Colour) override {}
    void SetEnabled(Element, bool) override {}
    void SetReadOnly(Element, bool) override {}
    void Focus(Element) override {}
    void Play(drill::Sound) override {}
    void TileChanged(int) override {}

    void Type(std::string text) { typed_ = std::move(text); }

private:
    std::string typed_;
};

// Always the same draw: the task stays one, and every check costs the same.
class FixedRandom final : public drill::RandomSource {
public:
    int32_t Random(int32_t) override { return 0; }
};

class DroppingSink final : public record::Sink {
public:
    std::optional<std::string> Open() override { return std::nullopt; }
    std::optional<std::string> Write(const record::Entry&) override { return std::nullopt; }
    std::optional<std::string> Close() override { return std::nullopt; }
};

// One task, then its answer checked again and again: each check takes the
// whole path of a wrong value (correction, formula, a tile put back, the
// level), the longest a check takes.
void CheckAgainAndAgain(benchmark::State& state, record::Recorder* recorder) {
    BlankDisplay display;
    FixedRandom random;
    drill::Game game(display, random);
    game.Activate();
    game.NewTask();
    if (recorder != nullptr) recorder->TaskSet();
    display.Type("37 1/2 %");
    for (auto _ : state) {
        const drill::CheckOutcome outcome = game.CheckAnswer();
        if (recorder != nullptr) recorder->Checked(game.State(), outcome);
        benchmark::DoNotOptimize(outcome);
    }
}

void BM_CheckWithoutRecord(benchmark::State& state) { CheckAgainAndAgain(state, nullptr); }
BENCHMARK(BM_CheckWithoutRecord);

void BM_CheckWithRecordDropped(benchmark::State& state) {
    record::Recorder recorder(std::make_unique<DroppingSink>(), "dropped", nullptr);
    recorder.Start();
    CheckAgainAndAgain(state, &recorder);
    recorder.Close();
}
BENCHMARK(BM_CheckWithRecordDropped);

// A fixed number of checks: the writer, at a transaction per check, falls
// behind the game by design, and its queue grows with every check.
void BM_CheckWithRecordWritten(benchmark::State& state) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lernprotokoll.sqlite"));
    record::Recorder recorder(std::make_unique<record::Journal>(path, "bench"), path, nullptr);
    recorder.Start();
    CheckAgainAndAgain(state, &recorder);
    recorder.Close();
    if (!recorder.Recording()) state.SkipWithError("the record stopped");
}
BENCHMARK(BM_CheckWithRecordWritten)->Iterations(2000);

}  // namespace

// Qt's SQLite driver is a plugin, which needs an application object.
int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
