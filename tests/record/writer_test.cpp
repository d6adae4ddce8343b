// The writer off the game's thread: a failing and a stalled disk, a log that
// cannot be folded into the file at the close, and two games of one user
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
    std::optional<std::string> Close() override { return std::nullopt; }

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
        EXPECT_TRUE(writer.Lingering());
        // The thread is never left to itself: the destruction waits for it.
        gate->Open();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(stopped, 1);
    EXPECT_NE(said.find("stalled.sqlite: der Datenträger antwortet nicht; es wird nicht "
                        "aufgezeichnet."),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("antwortet", said.find("antwortet") + 1), std::string::npos)
        << "said once: " << said;
}

// A disk that stalls only at the close: the owner goes on without it, and
// nobody is called from the thread once it has.
TEST(WriterTest, StallAtTheCloseIsNotWaitedForAndCallsNobodyAfterwards) {
    constexpr auto StallLimit = 20ms;
    const auto gate = std::make_shared<Gate>();
    std::atomic<int> stopped{0};
    testing::internal::CaptureStderr();
    {
        Writer writer(std::make_unique<StalledSink>(gate), "stalled.sqlite", StallLimit,
                      [&] { ++stopped; });
        writer.Start();
        writer.Post(GameStart{});
        writer.Post(GameEnd{});
        gate->AwaitReached();
        EXPECT_FALSE(writer.Finish(StallLimit));
        EXPECT_TRUE(writer.Lingering());
        EXPECT_FALSE(writer.Writing());
        gate->Open();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(stopped, 0);
    EXPECT_NE(said.find("antwortet beim Beenden nicht"), std::string::npos) << said;
}

// Fails at one step with the reason given; counts what it was asked to do.
class FailingSink final : public Sink {
public:
    enum Step { AtOpen, AtWrite, AtClose };
    FailingSink(Step failing, std::atomic<int>& closes) : failing_(failing), closes_(closes) {}
    std::optional<std::string> Open() override { return FailureAt(AtOpen); }
    std::optional<std::string> Write(const Entry&) override { return FailureAt(AtWrite); }
    std::optional<std::string> Close() override {
        ++closes_;
        return FailureAt(AtClose);
    }

private:
    std::optional<std::string> FailureAt(Step step) const {
        if (step == failing_) return "der Datenträger ist voll";
        return std::nullopt;
    }

    const Step failing_;
    std::atomic<int>& closes_;
};

struct FailureCase {
    const char* name;
    FailingSink::Step failing;
    const char* said;  // the line on standard error after the path
    bool complete;     // what Finish answers
    int stopped;       // calls of the owner's callback
};

class WriterFailureTest : public ::testing::TestWithParam<FailureCase> {};

// Said once, the owner told once; the owner's callback may ask the writer and
// post to it, from the writer's thread, without a deadlock.
TEST_P(WriterFailureTest, IsSaidOnceAndTheCallbackMayCallBackIn) {
    const FailureCase& failure = GetParam();
    std::atomic<int> closes{0};
    std::atomic<int> stopped{0};
    std::atomic<bool> writingWhenStopped{false};
    Writer* self = nullptr;
    testing::internal::CaptureStderr();
    Writer writer(std::make_unique<FailingSink>(failure.failing, closes), "voll.sqlite", 5s, [&] {
        ++stopped;
        writingWhenStopped = self->Writing();
        self->Post(GameEnd{});
    });
    self = &writer;
    writer.Post(GameStart{});
    writer.Post(GameEnd{});
    writer.Start();
    EXPECT_EQ(writer.Finish(5s), failure.complete);
    EXPECT_FALSE(writer.Lingering());
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(stopped, failure.stopped);
    EXPECT_FALSE(writingWhenStopped);
    EXPECT_EQ(writer.Writing(), failure.complete);
    EXPECT_EQ(closes, failure.failing == FailingSink::AtClose ? 1 : 0)
        << "only a whole record is closed";
    const std::string line = std::string("Lernprotokoll voll.sqlite: ") + failure.said + "\n";
    EXPECT_NE(said.find(line), std::string::npos) << said;
    EXPECT_EQ(said.find("voll.sqlite", said.find("voll.sqlite") + 1), std::string::npos)
        << "said once: " << said;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WriterFailureTest,
    ::testing::Values(
        FailureCase{"Open", FailingSink::AtOpen,
                    "der Datenträger ist voll; es wird nicht aufgezeichnet.", false, 1},
        FailureCase{"Write", FailingSink::AtWrite,
                    "der Datenträger ist voll; es wird nicht aufgezeichnet.", false, 1},
        // What was written stays: the record goes on.
        FailureCase{"Close", FailingSink::AtClose, "der Datenträger ist voll", true, 0}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

class JournalCloseTest : public RecordPlace {};

// Another program reading the file at the close keeps the log from being
// folded in: the close says so, and the log stays beside the file with
// everything in it.
TEST_F(JournalCloseTest, LogThatCannotBeFoldedInIsReportedAndKept) {
    Journal journal(path, "schueler");
    ASSERT_EQ(journal.Open(), std::nullopt);
    ASSERT_EQ(journal.Write(GameStart{}), std::nullopt);
    ASSERT_EQ(journal.Write(GameEnd{}), std::nullopt);
    {
        // A read transaction holds its snapshot of the file until it ends.
        const RecordReader reading(path);
        ASSERT_EQ(reading.Rows("BEGIN"), QList<QStringList>{});
        ASSERT_EQ(reading.Value("SELECT count(*) FROM game"), "1");
        const std::optional<std::string> failure = journal.Close();
        ASSERT_TRUE(failure);
        EXPECT_NE(failure->find("die Änderungen ließen sich nicht in die Datei übernehmen (ein "
                                "anderes Programm hat die Datei geöffnet)"),
                  std::string::npos)
            << *failure;
        EXPECT_GT(QFileInfo(path + "-wal").size(), 0);
    }
    const RecordReader file(path);
    EXPECT_EQ(file.Rows("SELECT count(*), ended IS NOT NULL FROM game"),
              (QList<QStringList>{{"1", "1"}}));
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
