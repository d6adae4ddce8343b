// The hand-in of an assignment: a closed file of the record's schema after
// every check, in the folder the assignment names or else the pupil's
// documents, under a name of its own that never takes another file's place,
// telling truthfully where the work lies.

#include "record/hand_in.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "drill/assignment.h"
#include "record/own_file.h"
#include "record/places.h"
#include "record/recorder.h"
#include "tests/record/record_reader.h"

namespace record::test {
namespace {

using namespace std::chrono_literals;

drill::Assignment ThreeTasks() {
    drill::Assignment assignment;
    assignment.Id = "7b-4711";
    assignment.Title = "Prozente für die 7b";
    assignment.Request.Count = 3;
    assignment.Request.Level = 3;
    assignment.Seed = 4711;
    assignment.HandIn = "Abgaben";
    return assignment;
}

const AssignmentRef Assignment{"7b-4711", "Prozente für die 7b",
                               drill::WriteAssignment(ThreeTasks()), 3};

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

int Answers(const QString& path) {
    if (path.isEmpty() || !QFile::exists(path)) return -1;
    return RecordReader(path).Value("SELECT count(*) FROM answer").toInt();
}

QStringList Files(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

int Mode(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : -1;
}

class HandInTest : public ::testing::Test {
protected:
    std::unique_ptr<Recorder> Make(const QString& folder, const std::string& login = "ben") {
        return Make(folder, fallback.path() + "/TalmiRon-Abgaben", login);
    }

    std::unique_ptr<Recorder> Make(const QString& folder, const QString& fallbackFolder,
                                   const std::string& login) {
        HandInPlace place{folder, fallbackFolder, login, Assignment,
                          [this](const Delivery& delivery) {
                              const std::lock_guard lock(mutex);
                              deliveries.push_back(delivery);
                          }};
        return std::make_unique<Recorder>(
            std::make_unique<HandIn>(place), folder, [this] { stopped = true; },
            Recorder::StallLimit, Assignment);
    }

    Delivery Last() const {
        const std::lock_guard lock(mutex);
        return deliveries.empty() ? Delivery{} : deliveries.back();
    }
    int Told() const {
        const std::lock_guard lock(mutex);
        return static_cast<int>(deliveries.size());
    }
    // Waits until the writer has told of the `checks`th check.
    Delivery After(int checks) const {
        Eventually([&] { return Told() >= checks; });
        return Last();
    }

    QTemporaryDir collect, fallback;
    std::atomic<bool> stopped = false;
    mutable std::mutex mutex;
    std::vector<Delivery> deliveries;
};

TEST_F(HandInTest, AfterEveryCheckTheFolderHoldsOneWholeClosedFile) {
    // A pupil's strict umask does not keep the teacher from reading.
    const mode_t umaskBefore = ::umask(077);
    auto recorder = Make(collect.path());
    recorder->Start();
    Check(*recorder, 1, "30 kg");
    const Delivery first = After(1);
    ASSERT_EQ(Answers(first.Path), 1) << first.Failure;
    EXPECT_FALSE(first.InFallback);
    EXPECT_EQ(Files(collect.path()), QStringList{QFileInfo(first.Path).fileName()});
    Check(*recorder, 2, "3000 kg");
    EXPECT_EQ(After(2).Path, first.Path);
    ASSERT_EQ(Answers(first.Path), 2);
    recorder->Close();
    ::umask(umaskBefore);
    EXPECT_FALSE(stopped);

    // Named by login, assignment, time and 64 random bits; nothing beside it:
    // no log, no journal, no half-written file.
    const QString name = QFileInfo(first.Path).fileName();
    EXPECT_TRUE(QRegularExpression(R"(^ben_7b-4711_\d{4}-\d\d-\d\dT\d{6}Z_[0-9a-f]{16}\.sqlite$)")
                    .match(name)
                    .hasMatch())
        << name.toStdString();
    EXPECT_EQ(Files(collect.path()), QStringList{name});
    EXPECT_EQ(Mode(first.Path), 0644);
    const RecordReader file(first.Path);
    EXPECT_EQ(file.Value("PRAGMA user_version"), "3");
    EXPECT_EQ(file.Value("PRAGMA integrity_check"), "ok");
    EXPECT_NE(file.Value("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(file.Rows("SELECT login FROM pupil"), (QList<QStringList>{{"ben"}}));
    EXPECT_EQ(file.Rows("SELECT assignment_id, assignment_title, ended IS NOT NULL, finished_at "
                        "IS NULL FROM game"),
              (QList<QStringList>{{"7b-4711", "Prozente für die 7b", "1", "1"}}));
    EXPECT_EQ(file.Rows("SELECT task_number, typed, question FROM answer ORDER BY id"),
              (QList<QStringList>{{"1", "30 kg", "Wie viel sind 20 % von  150 kg ?"},
                                  {"2", "3000 kg", "Wie viel sind 20 % von  150 kg ?"}}));
    // The whole assignment reads back from the hand-in.
    const auto read =
        drill::ReadAssignment(file.Value("SELECT assignment FROM game").toStdString());
    ASSERT_TRUE(std::holds_alternative<drill::Assignment>(read));
    EXPECT_EQ(std::get<drill::Assignment>(read).Seed, 4711u);
    EXPECT_EQ(std::get<drill::Assignment>(read).Request.Count, 3);
}

// Finished at the first check of the last task; a second try of it does not
// move the time.
TEST_F(HandInTest, TheLastTasksFirstCheckFinishesTheAttempt) {
    auto recorder = Make(collect.path());
    recorder->Start();
    for (int task = 1; task <= 3; ++task) Check(*recorder, task, "30 kg");
    const QString path = After(3).Path;
    const QString finished = RecordReader(path).Value("SELECT finished_at FROM game");
    EXPECT_EQ(finished, RecordReader(path).Value("SELECT max(checked_at) FROM answer"));
    EXPECT_TRUE(
        QRegularExpression(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$)").match(finished).hasMatch())
        << finished.toStdString();
    std::this_thread::sleep_for(1100ms);
    Check(*recorder, 3, "31 kg");
    After(4);
    recorder->Close();
    EXPECT_EQ(RecordReader(path).Value("SELECT finished_at FROM game"), finished);
    EXPECT_EQ(Answers(path), 4);
}

// An attempt opened and closed without a check leaves nothing that would
// count as the pupil's latest.
TEST_F(HandInTest, AnAttemptWithoutACheckLeavesNoFile) {
    Make(collect.path())->Start();
    auto second = Make(collect.path());
    second->Start();
    second->Close();
    EXPECT_TRUE(Files(collect.path()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(fallback.path() + "/TalmiRon-Abgaben"));
    EXPECT_EQ(Told(), 0);
}

TEST_F(HandInTest, AFolderThatIsMissingSendsTheWorkToTheDocuments) {
    auto recorder = Make(collect.path() + "/gibt-es-nicht");
    recorder->Start();
    Check(*recorder, 1, "30 kg");
    const Delivery delivery = After(1);
    recorder->Close();
    EXPECT_EQ(Answers(delivery.Path), 1);
    EXPECT_TRUE(delivery.InFallback);
    EXPECT_EQ(QFileInfo(delivery.Path).absolutePath(), fallback.path() + "/TalmiRon-Abgaben");
    EXPECT_FALSE(QFileInfo::exists(collect.path() + "/gibt-es-nicht"));
    EXPECT_FALSE(stopped);
}

TEST_F(HandInTest, AFolderRemovedMidWaySendsTheWholeWorkToTheDocuments) {
    const QString folder = collect.filePath("abgabe");
    ASSERT_TRUE(QDir().mkpath(folder));
    auto recorder = Make(folder);
    recorder->Start();
    Check(*recorder, 1, "30 kg");
    Check(*recorder, 2, "30 kg");
    ASSERT_FALSE(After(2).InFallback);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    Check(*recorder, 3, "30 kg");
    const Delivery moved = After(3);
    recorder->Close();
    EXPECT_TRUE(moved.InFallback);
    EXPECT_EQ(moved.Checks, 3);
    EXPECT_EQ(Answers(moved.Path), 3);
    EXPECT_NE(moved.Failure.find("abgabe"), std::string::npos) << moved.Failure;
}

// Nothing takes the work: said with the reason, and every later check tries
// again, so that the work is handed in whole once a folder takes it.
TEST_F(HandInTest, WhenNothingTakesTheWorkEveryCheckTriesAgain) {
    const QString folder = collect.filePath("kommt-noch");
    auto recorder = Make(folder, "/proc/auch-nicht", "ben");
    recorder->Start();
    Check(*recorder, 1, "30 kg");
    const Delivery nowhere = After(1);
    EXPECT_TRUE(nowhere.Path.isEmpty());
    EXPECT_NE(nowhere.Failure.find("kommt-noch"), std::string::npos) << nowhere.Failure;
    EXPECT_NE(nowhere.Failure.find("/proc/auch-nicht"), std::string::npos) << nowhere.Failure;
    ASSERT_TRUE(QDir().mkpath(folder));
    Check(*recorder, 2, "30 kg");
    const Delivery later = After(2);
    recorder->Close();
    EXPECT_FALSE(stopped);
    EXPECT_EQ(QFileInfo(later.Path).absolutePath(), folder);
    EXPECT_EQ(Answers(later.Path), 2);
}

// A real full disk: a small tmpfs, which only root may mount.
TEST_F(HandInTest, AFullDiskSendsTheWholeWorkToTheDocuments) {
    const QString folder = collect.filePath("voll");
    ASSERT_TRUE(QDir().mkpath(folder));
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no tmpfs to fill (needs root)";
    auto recorder = Make(folder);
    recorder->Start();
    const std::string longAnswer(4000, '7');
    int checks = 0;
    Delivery delivery;
    while (checks < 200) {
        Check(*recorder, ++checks, longAnswer);
        delivery = After(checks);
        if (delivery.InFallback) break;
    }
    recorder->Close();
    ::umount(QFile::encodeName(folder).constData());
    ASSERT_TRUE(delivery.InFallback) << "the disk never filled";
    EXPECT_GT(checks, 2);
    EXPECT_EQ(Answers(delivery.Path), checks);
    EXPECT_NE(delivery.Failure.find("voll"), std::string::npos) << delivery.Failure;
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
    const QString placed = After(1).Path;
    recorder->Close();
    EXPECT_EQ(Answers(placed), 1);
    EXPECT_FALSE(taken.contains(placed)) << placed.toStdString();
    for (const QString& path : taken) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "Arbeit von gestern");
    }
}

// Two windows of one pupil's assignment in the same second, or two logins
// that read the same in a file name: each keeps its own file to the end.
TEST_F(HandInTest, TwoWritersOfOneNameNeverReplaceEachOther) {
    auto first = Make(collect.path(), "jürgen");
    auto second = Make(collect.path(), "jürgen");
    first->Start();
    second->Start();
    std::thread other([&] {
        for (int task = 1; task <= 20; ++task) Check(*second, task, "3 kg");
    });
    for (int task = 1; task <= 20; ++task) Check(*first, task, "30 kg");
    other.join();
    first->Close();
    second->Close();
    const QStringList files = Files(collect.path());
    ASSERT_EQ(files.size(), 2) << files.join(' ').toStdString();
    QStringList typed;
    for (const QString& name : files) {
        const RecordReader file(collect.filePath(name));
        EXPECT_EQ(file.Value("SELECT count(*) FROM answer"), "20");
        typed << file.Value("SELECT group_concat(DISTINCT typed) FROM answer");
    }
    typed.sort();
    EXPECT_EQ(typed, (QStringList{"3 kg", "30 kg"}));
}

// Run by tests/record/drop-box-test as a pupil's account: hands in two checks
// into the drop box it names, as the real writer does, and prints the file.
TEST_F(HandInTest, HandsInAsThisAccount) {
    const QString dropBox = qEnvironmentVariable("TALMIRON_DROP_BOX");
    if (dropBox.isEmpty()) GTEST_SKIP() << "only for tests/record/drop-box-test";
    auto recorder = Make(dropBox, LoginName());
    recorder->Start();
    Check(*recorder, 1, "30 kg");
    Check(*recorder, 2, "3000 kg");
    const Delivery delivery = After(2);
    recorder->Close();
    ASSERT_FALSE(delivery.InFallback) << delivery.Failure;
    std::printf("handed in: %s\n", qUtf8Printable(delivery.Path));
}

// A file put under the name meanwhile is never replaced: the work goes to a
// new name of its own.
TEST(OwnFile, ReplacesOnlyTheFileItPutThere) {
    QTemporaryDir folder;
    const auto fill = [](const QByteArray& content) {
        return [content](const QString& part) -> std::optional<std::string> {
            QFile file(part);
            if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
                return "nicht geschrieben";
            return std::nullopt;
        };
    };
    const QString path = folder.filePath("ben.sqlite");
    auto claimed = ClaimOwnFile(path, fill("eins"));
    ASSERT_TRUE(std::holds_alternative<OwnFile>(claimed));
    OwnFile own = std::get<OwnFile>(claimed);
    EXPECT_EQ(ReplaceOwnFile(own, fill("zwei")), std::nullopt);
    EXPECT_EQ(Mode(path), 0644);

    // The name claimed again: exclusive, nothing replaced.
    EXPECT_TRUE(std::holds_alternative<std::string>(ClaimOwnFile(path, fill("fremd"))));
    // Another file under the name, as a second process of the pupil could put it.
    QFile other(folder.filePath("other"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("fremd");
    other.close();
    ASSERT_EQ(::rename(QFile::encodeName(other.fileName()).constData(),
                       QFile::encodeName(path).constData()),
              0);
    EXPECT_NE(ReplaceOwnFile(own, fill("drei")), std::nullopt);
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "fremd");
    EXPECT_EQ(Files(folder.path()), QStringList{"ben.sqlite"});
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
