// The writer off the game's thread: a stalled disk, and two games of one user
// writing into one file at once.

#include "record/writer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "record/journal.h"
#include "record/recorder.h"
#include "tests/record/record_place.h"
#include "tests/record/record_reader.h"

namespace record::test {
namespace {

using namespace std::chrono_literals;

// A gate the test opens; a sink waits at it as a stalled disk would.
struct Gate {
    void Open() {
        const std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
    void Pass() {
        std::unique_lock lock(mutex);
        reached = true;
        changed.notify_all();
        changed.wait(lock, [this] { return open; });
    }
    void AwaitReached() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return reached; });
    }

    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    bool reached = false;
};

// Opens at once; its first write hangs until the gate opens.
class StalledSink final : public Sink {
public:
    explicit StalledSink(std::shared_ptr<Gate> gate) : gate_(std::move(gate)) {}
    std::optional<std::string> Open() override { return std::nullopt; }
    std::optional<std::string> Write(const Entry&) override {
        gate_->Pass();
        return std::nullopt;
    }
    void Close() override {}

private:
    std::shared_ptr<Gate> gate_;
};

TEST(WriterTest, StalledDiskStopsTheRecordAndHoldsNothingUp) {
    constexpr auto StallLimit = 20ms;
    const auto gate = std::make_shared<Gate>();
    std::atomic<int> stopped{0};
    testing::internal::CaptureStderr();
    {
        Writer writer(std::make_unique<StalledSink>(gate), "stalled.sqlite", StallLimit,
                      [&] { ++stopped; });
        writer.Start();
        writer.Post(GameStart{});
        gate->AwaitReached();
        std::this_thread::sleep_for(2 * StallLimit);
        EXPECT_TRUE(writer.Writing()) << "stalled, but nobody has asked it to write since";
        writer.Post(GameEnd{});
        EXPECT_FALSE(writer.Writing());
        writer.Post(GameEnd{});
        EXPECT_FALSE(writer.Finish(StallLimit)) << "the stalled entry is not written";
    }
    const std::string said = testing::internal::GetCapturedStderr();
    gate->Open();
    EXPECT_EQ(stopped, 1);
    EXPECT_NE(said.find("stalled.sqlite: der Datenträger antwortet nicht; es wird nicht "
                        "aufgezeichnet."),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("antwortet", said.find("antwortet") + 1), std::string::npos)
        << "said once: " << said;
}

class TwoGamesTest : public RecordPlace {};

TEST_F(TwoGamesTest, BothWriteAndNoRowIsLost) {
    constexpr int ChecksEach = 150;
    Recorder first(std::make_unique<Journal>(path, "schueler"), path, nullptr);
    Recorder second(std::make_unique<Journal>(path, "schueler"), path, nullptr);
    const auto play = [](Recorder& recorder) {
        recorder.Start();
        drill::DrillState state;
        for (int check = 1; check <= ChecksEach; ++check) {
            state.Attempts = check;
            drill::CheckOutcome outcome;
            outcome.Typed = std::to_string(check) + " %";
            recorder.Checked(state, outcome);
        }
        recorder.Close();
    };
    std::thread other(play, std::ref(second));
    play(first);
    other.join();
    EXPECT_TRUE(first.Recording());
    EXPECT_TRUE(second.Recording());

    const RecordReader file(path);
    const QString Each = QString::number(ChecksEach);
    EXPECT_EQ(file.Rows("SELECT game_id, count(*), count(DISTINCT typed) FROM answer "
                        "GROUP BY game_id ORDER BY game_id"),
              (QList<QStringList>{{"1", Each, Each}, {"2", Each, Each}}));
    EXPECT_EQ(file.Rows("SELECT attempts FROM game"), (QList<QStringList>{{Each}, {Each}}));
    EXPECT_EQ(file.Value("PRAGMA integrity_check"), "ok");
}

}  // namespace
}  // namespace record::test
