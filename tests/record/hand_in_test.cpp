// The hand-in of an assignment: a closed file of the record's schema after
// every check, in the folder the assignment names or else the pupil's
// documents, under a name of its own that never takes another file's place.

#include "record/hand_in.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "record/recorder.h"
#include "tests/record/record_reader.h"

namespace record::test {
namespace {

using namespace std::chrono_literals;

const AssignmentRef Assignment{"7b-4711", "Prozente für die 7b"};

// A check as the game reports it, of the given task number.
void Check(Recorder& recorder, int task, const std::string& typed) {
    drill::DrillState after;
    after.Attempts = task;
    after.Problem.Kind = drill::ProblemKind::Prozentwert;
    after.Problem.QuestionText = "Wie viel sind 20 % von  150 kg ?";
    drill::CheckOutcome outcome;
    outcome.Typed = typed;
    outcome.FirstTry = true;
    recorder.TaskSet();
    recorder.Checked(after, outcome);
}

bool Eventually(const std::function<bool()>& holds) {
    for (int i = 0; i < 500; ++i) {
        if (holds()) return true;
        std::this_thread::sleep_for(10ms);
    }
    return holds();
}

class HandInTest : public ::testing::Test {
protected:
    std::unique_ptr<Recorder> Make(const QString& folder) {
        HandInPlace place{folder, fallback.path() + "/TalmiRon-Abgaben", "ben", Assignment,
                          [this](const QString& path, bool inFallback) {
                              placedAt = path;
                              placedInFallback = inFallback;
                          }};
        return std::make_unique<Recorder>(
            std::make_unique<HandIn>(place), folder, [this] { stopped = true; },
            Recorder::StallLimit, Assignment);
    }

    int Answers(const QString& path) const {
        if (path.isEmpty() || !QFile::exists(path)) return -1;
        return RecordReader(path).Value("SELECT count(*) FROM answer").toInt();
    }

    QStringList Files(const QString& folder) const {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir collect, fallback;
    std::atomic<bool> stopped = false;
    QString placedAt;  // written by the writer's thread before the first check is taken
    bool placedInFallback = false;
};

TEST_F(HandInTest, AfterEveryCheckTheFolderHoldsOneWholeClosedFile) {
    auto recorder = Make(collect.path());
    recorder->Start();
    Check(*recorder, 1, "30 kg");
    ASSERT_TRUE(Eventually([&] { return Answers(placedAt) == 1; }));
    EXPECT_FALSE(placedInFallback);
    EXPECT_EQ(Files(collect.path()), QStringList{QFileInfo(placedAt).fileName()});
    Check(*recorder, 2, "3000 kg");
    ASSERT_TRUE(Eventually([&] { return Answers(placedAt) == 2; }));
    recorder->Close();
    EXPECT_FALSE(stopped);

    // Named by login, assignment and time; nothing beside it: no log, no
    // journal, no half-written file.
    const QString name = QFileInfo(placedAt).fileName();
    EXPECT_TRUE(name.startsWith("ben_7b-4711_")) << name.toStdString();
    EXPECT_TRUE(name.endsWith("Z.sqlite")) << name.toStdString();
    EXPECT_EQ(Files(collect.path()), QStringList{name});
    const RecordReader file(placedAt);
    EXPECT_EQ(file.Value("PRAGMA user_version"), "2");
    EXPECT_EQ(file.Value("PRAGMA integrity_check"), "ok");
    EXPECT_NE(file.Value("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(file.Rows("SELECT login FROM pupil"), (QList<QStringList>{{"ben"}}));
    EXPECT_EQ(file.Rows("SELECT assignment_id, assignment_title, ended IS NOT NULL FROM game"),
              (QList<QStringList>{{"7b-4711", "Prozente für die 7b", "1"}}));
    EXPECT_EQ(file.Rows("SELECT task_number, typed, question FROM answer ORDER BY id"),
              (QList<QStringList>{{"1", "30 kg", "Wie viel sind 20 % von  150 kg ?"},
                                  {"2", "3000 kg", "Wie viel sind 20 % von  150 kg ?"}}));
    // The user's usual permissions: a teacher reads the collect folder.
    EXPECT_TRUE(QFile::permissions(placedAt) & QFile::ReadGroup);
}

TEST_F(HandInTest, AFolderThatIsMissingSendsTheWorkToTheDocuments) {
    auto recorder = Make(collect.path() + "/gibt-es-nicht");
    recorder->Start();
    Check(*recorder, 1, "30 kg");
    ASSERT_TRUE(Eventually([&] { return Answers(placedAt) == 1; }));
    recorder->Close();
    EXPECT_TRUE(placedInFallback);
    EXPECT_EQ(QFileInfo(placedAt).absolutePath(), fallback.path() + "/TalmiRon-Abgaben");
    EXPECT_FALSE(QFileInfo::exists(collect.path() + "/gibt-es-nicht"));
    EXPECT_FALSE(stopped);
}

TEST_F(HandInTest, NoFileIsEverOverwritten) {
    // Whatever lies under the names the hand-in would take stays as it is.
    const auto now = std::chrono::system_clock::now();
    QStringList taken;
    for (const auto at : {now, now + 1s, now + 2s}) {
        const QString path = collect.filePath(HandInStem("ben", Assignment.Id, at) + ".sqlite");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Arbeit von gestern");
        taken << path;
    }
    auto recorder = Make(collect.path());
    recorder->Start();
    Check(*recorder, 1, "30 kg");
    ASSERT_TRUE(Eventually([&] { return Answers(placedAt) == 1; }));
    recorder->Close();
    EXPECT_FALSE(taken.contains(placedAt)) << placedAt.toStdString();
    for (const QString& path : taken) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "Arbeit von gestern");
    }
}

TEST_F(HandInTest, NoFolderAtAllStopsTheHandInAndSaysSo) {
    HandInPlace place{"/proc/keine-abgabe", "/proc/auch-nicht", "ben", Assignment, nullptr};
    Recorder recorder(
        std::make_unique<HandIn>(place), place.Folder, [this] { stopped = true; },
        Recorder::StallLimit, Assignment);
    testing::internal::CaptureStderr();
    recorder.Start();
    recorder.Close();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(stopped);
    EXPECT_NE(said.find("nimmt die Abgabe auf"), std::string::npos) << said;
}

struct NameCase {
    const char* name;
    std::string login;
    std::string id;
    const char* stem;
};

class HandInName : public testing::TestWithParam<NameCase> {};

// Shared folders are often read from Windows too: no character it refuses,
// no path, no hidden file.
TEST_P(HandInName, TakesOnlyCharactersEverySystemAllows) {
    const Time at{std::chrono::seconds{1'797'500'105}};
    EXPECT_EQ(HandInStem(GetParam().login, GetParam().id, at).toStdString(), GetParam().stem);
}

INSTANTIATE_TEST_SUITE_P(
    Names, HandInName,
    testing::Values(NameCase{"plain", "ben", "7b-4711", "ben_7b-4711_2026-12-17T093505Z"},
                    NameCase{"windowsForbidden", "a<b>c:d\"e|f?g*h", "x",
                             "a_b_c_d_e_f_g_h_x_2026-12-17T093505Z"},
                    NameCase{"path", "../../etc", "x", "_.._etc_x_2026-12-17T093505Z"},
                    NameCase{"umlaut", "jürgen", "x", "j_rgen_x_2026-12-17T093505Z"},
                    NameCase{"hiddenOrTrailingDots", ".ben.", "x", "ben_x_2026-12-17T093505Z"}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace record::test
