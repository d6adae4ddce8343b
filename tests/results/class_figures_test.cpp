// Records of scripted pupils read back: every figure against the games' own
// counters and reports, per pupil and per kind.
#include <gtest/gtest.h>

#include <chrono>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "reading/class_reading.h"
#include "reading/record_reader.h"
#include "record/journal.h"
#include "tests/results/folder_snapshot.h"
#include "tests/results/record_fixture.h"
#include "tests/results/recorded_pupils.h"
#include "tests/support/typed_answer.h"

namespace results {

// Printers for readable failure messages.
void PrintTo(const reading::KindTally& tally, std::ostream* out) {
    *out << tally.RightFirstTime << "/" << tally.Tasks;
}

namespace test {
namespace {

// Scripted pupils are played and recorded once, and what the reader makes of the files is compared
// with what the games themselves counted. The fixture keeps three things in step by index: the
// script in Class(), the figures the games add up to, and the checks seen in play. The tests read
// the shared files through the class summary and through each pupil's detail, so a test that
// alters a record works on a copy. The last test keeps a game open on a file of its own, because
// there the newest rows are not yet in the main file.
const std::vector<ScriptedPupil>& Class() {
    static const std::vector<ScriptedPupil> pupils{
        {"anna", 5, 30, 11},
        {"ben", 3, 60, 12},
        {"cem", 1, 25, 13},
        {"dilara", 8, 40, 14},
        // Long enough games that some end with the congratulation.
        {"emil", 2, 400, 15},
        // The window of the last game did not close normally.
        {"frieda", 3, 20, 16, 1'765'000'000, true},
    };
    return pupils;
}

class ClassFigures : public ::testing::Test {
protected:
    // Played once for the whole suite, as the tests only compare against the result. ASSERT_EQ
    // leaves this function at the first recording with a problem, so the three lists match in
    // length only when every pupil was recorded.
    static void SetUpTestSuite() {
        folder_ = std::make_unique<QTemporaryDir>();
        for (std::size_t i = 0; i < Class().size(); ++i) {
            RecordedPupil recorded = PlayAndRecord(Class()[i], FileOf(i));
            ASSERT_EQ(recorded.Problem, "");
            expected_.push_back(std::move(recorded.Expected));
            played_.push_back(std::move(recorded.Games));
        }
    }
    // Deleting the QTemporaryDir removes the folder with its records. The lists beside it hold
    // values in memory and need no folder.
    static void TearDownTestSuite() { folder_.reset(); }

    static QString Folder() { return folder_->path(); }
    // The file is named after the login, so logins in Class() must be unique and fit for a file
    // name.
    static QString FileOf(std::size_t pupil) {
        return folder_->filePath(QString::fromStdString(Class()[pupil].Login) + ".sqlite");
    }

    // Shared by all tests of the suite and filled before the first: expected_[i] and played_[i]
    // belong to Class()[i] and to FileOf(i).
    static inline std::unique_ptr<QTemporaryDir> folder_;
    static inline std::vector<reading::PupilFigures> expected_;
    static inline std::vector<std::vector<GameSeen>> played_;
};

// Uses EXPECT throughout, so one run lists every figure that differs; the traces name the pupil
// and the kind.
void ExpectSameFigures(const reading::PupilFigures& read, const reading::PupilFigures& expected) {
    SCOPED_TRACE(expected.Login);
    EXPECT_EQ(read.Login, expected.Login);
    EXPECT_EQ(read.Games, expected.Games);
    EXPECT_EQ(read.Tasks, expected.Tasks);
    EXPECT_EQ(read.Successes, expected.Successes);
    for (const drill::ProblemKind kind : drill::AllKinds) {
        SCOPED_TRACE(drill::QuantityName(kind));
        // The kind's enum value is its index in ByKind, in the figures read as in those expected.
        const auto k = static_cast<std::size_t>(kind);
        EXPECT_EQ(read.ByKind[k].Tasks, expected.ByKind[k].Tasks);
        EXPECT_EQ(read.ByKind[k].RightFirstTime, expected.ByKind[k].RightFirstTime);
    }
    EXPECT_EQ(read.HighestLevel, expected.HighestLevel);
    EXPECT_EQ(read.LastLevel, expected.LastLevel);
    EXPECT_EQ(read.LastPlayed, expected.LastPlayed);
    EXPECT_EQ(read.Mistakes, expected.Mistakes);
    EXPECT_EQ(read.RefusedAnswers, expected.RefusedAnswers);
    // Measured against zero and not against the expected figures: these records hold only their
    // own pupil's play.
    EXPECT_EQ(read.ForeignChecks, 0);
}

TEST_F(ClassFigures, everyPupilsFiguresAreTheGamesOwnCounters) {
    const reading::ClassReading reading = reading::ReadClass(reading::FindRecordFiles({Folder()}));
    // The streamed front() is evaluated only when the expectation fails, which is when Notes has
    // an entry.
    EXPECT_TRUE(reading.Notes.empty()) << reading.Notes.front().Reason.toStdString();
    ASSERT_EQ(reading.Pupils.size(), Class().size());
    // Pupils are paired by position, so the order ReadClass returns must be that of Class(), whose
    // logins stand in alphabetical order. A pupil added out of order would be compared with
    // another's figures.
    for (std::size_t i = 0; i < Class().size(); ++i)
        ExpectSameFigures(reading.Pupils[i].Figures, expected_[i]);
}

// Records of the first schema, which kept display words and no question, read
// with the same figures and the same wrong answers, the questions in the
// game's first wording; a game migrates such a file and it reads the same.
TEST_F(ClassFigures, aRecordOfTheFirstSchemaReadsAsItsPupilPlayed) {
    QTemporaryDir older;
    for (std::size_t i = 0; i < Class().size(); ++i) {
        const QString path = older.filePath(QStringLiteral("%1.sqlite").arg(i));
        // MakeFirstSchema rewrites the file it is given; on the copy it leaves the suite's shared
        // record as the other tests expect it.
        ASSERT_TRUE(QFile::copy(FileOf(i), path));
        ASSERT_EQ(MakeFirstSchema(path), "");
        const auto today = std::get<reading::PupilDetail>(reading::ReadPupilDetail(FileOf(i)));
        // The order matters: opening the journal changes the file in place, so the first schema
        // has to be read before the second round migrates it.
        for (const bool migrated : {false, true}) {
            SCOPED_TRACE(migrated ? "migrated by a game" : "as the first schema kept it");
            if (migrated) {
                // Opening and closing is all that happens here. No game is started, so the counts
                // must still equal expected_[i].
                record::Journal journal(path, Class()[i].Login);
                ASSERT_EQ(journal.Open(), std::nullopt);
                journal.Close();
            }
            const reading::RecordSummary summary = reading::SummariseRecord(path);
            ASSERT_TRUE(summary.Figures) << summary.Problem.toStdString();
            EXPECT_EQ(summary.Problem, "");
            ExpectSameFigures(*summary.Figures, expected_[i]);
            const auto read = reading::ReadPupilDetail(path);
            ASSERT_TRUE(std::holds_alternative<reading::PupilDetail>(read));
            const reading::PupilDetail& detail = std::get<reading::PupilDetail>(read);
            ASSERT_EQ(detail.WrongAnswers.size(), today.WrongAnswers.size());
            for (std::size_t w = 0; w < detail.WrongAnswers.size(); ++w) {
                const reading::WrongAnswer& old = detail.WrongAnswers[w];
                const reading::WrongAnswer& now = today.WrongAnswers[w];
                EXPECT_EQ(old.Typed, now.Typed);
                EXPECT_EQ(old.Kind, now.Kind);
                // No question can be read back even after migration, so the text compared below
                // has to be rebuilt from the task's numbers.
                EXPECT_EQ(old.Task.Question, "");
                // The expected question is built from the numbers in today's record, with
                // QuestionWording left at its default. UnitText carries a leading blank that the
                // record's Unit lacks, hence the " " put before it.
                drill::Problem task;
                task.Kind = now.Task.Kind;
                task.P6 = now.Task.P6;
                task.G = now.Task.G;
                task.W600 = now.Task.W600;
                task.UnitText = " " + now.Task.Unit;
                EXPECT_EQ(reading::QuestionText(old.Task), drill::Question(task, drill::German()));
                EXPECT_EQ(reading::RightAnswerText(old.Task), reading::RightAnswerText(now.Task));
            }
        }
    }
}

TEST_F(ClassFigures, scriptedPlayCoversWhatTheFiguresDistinguish) {
    // Without these the comparison above could pass on figures that are
    // always zero.
    bool someGameWon = false;
    // Whether a game was won shows in the state after its last check, so each recorded game needs
    // at least one check for back().
    for (const auto& games : played_)
        for (const GameSeen& game : games) someGameWon |= game.Checks.back().After.Ended;
    EXPECT_TRUE(someGameWon);
    // Every pupil must have met every kind and missed at least one first try in it. A reader that
    // returned Tasks for RightFirstTime would therefore be noticed.
    for (const reading::PupilFigures& pupil : expected_) {
        for (const reading::KindTally& tally : pupil.ByKind) {
            EXPECT_GT(tally.Tasks, 0) << pupil.Login;
            EXPECT_LT(tally.RightFirstTime, tally.Tasks) << pupil.Login;
        }
    }
    // The kinds of mistake are asked of the class as a whole, not of each pupil.
    for (const drill::Mistake mistake : drill::WrongAnswerKinds)
        EXPECT_GT(reading::CountOf(reading::ClassMistakes(expected_), mistake), 0)
            << MistakeName(mistake);
}

TEST_F(ClassFigures, aPupilsDetailHoldsEveryGameAndEveryAnswerThatWasNotRight) {
    for (std::size_t i = 0; i < Class().size(); ++i) {
        SCOPED_TRACE(Class()[i].Login);
        const auto read = reading::ReadPupilDetail(FileOf(i));
        ASSERT_TRUE(std::holds_alternative<reading::PupilDetail>(read));
        const reading::PupilDetail& detail = std::get<reading::PupilDetail>(read);
        const std::vector<GameSeen>& games = played_[i];
        ASSERT_EQ(detail.Games.size(), games.size());
        // Points into played_, which no test changes, so the pointers stay valid through the
        // comparison.
        std::vector<const PlayedCheck*> notRight;
        for (std::size_t g = 0; g < games.size(); ++g) {
            const PlayedCheck& last = games[g].Checks.back();
            EXPECT_EQ(detail.Games[g].Attempts, last.After.Attempts);
            EXPECT_EQ(detail.Games[g].Successes, last.After.Successes);
            EXPECT_EQ(detail.Games[g].LevelReached, last.LevelReached);
            EXPECT_EQ(detail.Games[g].Won, last.After.Ended);
            // Ended is empty exactly for a game whose window did not close normally, as with
            // frieda.
            EXPECT_EQ(detail.Games[g].Ended.empty(), !games[g].ClosedNormally);
            // Starts afresh with each game. The && lets only incorrect answers reach IsNew, and
            // those it turns down are not expected in the detail.
            WrongAnswersOfTask given;
            for (const PlayedCheck& check : games[g].Checks)
                if (!check.Outcome.Correct && given.IsNew(check)) notRight.push_back(&check);
        }
        ASSERT_EQ(detail.WrongAnswers.size(), notRight.size());
        // Compared position by position: the detail must list the answers game by game in the
        // order they were given.
        for (std::size_t w = 0; w < notRight.size(); ++w) {
            const reading::WrongAnswer& wrong = detail.WrongAnswers[w];
            const PlayedCheck& check = *notRight[w];
            EXPECT_EQ(wrong.Typed, check.Typed);
            EXPECT_EQ(wrong.FirstTry, check.Outcome.FirstTry);
            EXPECT_EQ(wrong.Kind, RecordedMistake(check));
            EXPECT_EQ(reading::QuestionText(wrong.Task), check.After.Problem.QuestionText);
            EXPECT_EQ(reading::RightAnswerText(wrong.Task),
                      drill::test::RightAnswer(check.After.Problem));
        }
    }
}

TEST_F(ClassFigures, readingNeitherCreatesNorChangesAnythingInTheFolder) {
    const FolderSnapshot before = SnapshotOf(Folder());
    reading::ReadClass(reading::FindRecordFiles({Folder()}));
    for (std::size_t i = 0; i < Class().size(); ++i) reading::ReadPupilDetail(FileOf(i));
    EXPECT_EQ(SnapshotOf(Folder()), before);
}

TEST_F(ClassFigures, aFileNamedTwiceOrThroughALinkIsReadOnce) {
    // The link lies beside the folder, so searching the folder does not come across it. A leftover
    // of the same name is removed first, since QFile::link does not replace an existing file.
    const QString link = Folder() + "/../link-to-anna.sqlite";
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(FileOf(0), link));
    const QStringList files = reading::FindRecordFiles({FileOf(0), Folder(), link});
    QFile::remove(link);
    // Eight names lead to six files: anna's directly, the folder's six, and the link to anna's
    // again. The first name given keeps its place at the front.
    EXPECT_EQ(files.size(), static_cast<qsizetype>(Class().size()));
    EXPECT_EQ(files.front(), FileOf(0));
}

// A game still running keeps its newest rows in the write-ahead log beside
// the file; they count, and reading them changes neither file.
TEST(RunningGame, itsLoggedChecksAreReadWithoutTouchingTheFiles) {
    QTemporaryDir folder;
    const QString path = folder.filePath("lernprotokoll.sqlite");
    ASSERT_EQ(PlayAndRecord({"paula", 1, 10, 41}, path).Problem, "");
    // Must stay open until the reading is done: when the last connection closes, SQLite moves the
    // log into the main file and deletes it, and the case tested here would be gone.
    record::Journal running(path, "paula");
    ASSERT_EQ(running.Open(), std::nullopt);
    ASSERT_EQ(running.Write(record::GameStart{record::Time{std::chrono::seconds{1'893'492'000}}}),
              std::nullopt);
    ASSERT_GT(QFileInfo(path + "-wal").size(), 0) << "the game's start is not in the log";

    const FolderSnapshot before = SnapshotOf(folder.path());
    const reading::RecordSummary summary = reading::SummariseRecord(path);
    EXPECT_EQ(SnapshotOf(folder.path()), before);
    ASSERT_TRUE(summary.Figures) << summary.Problem.toStdString();
    // One game was played to its end and one has only its start in the log. That start also gives
    // LastPlayed: 1'893'456'000 is midnight of 1 January 2030 in UTC, and 36'000 seconds more make
    // 10:00.
    EXPECT_EQ(summary.Figures->Games, 2);
    EXPECT_EQ(summary.Figures->LastPlayed, "2030-01-01T10:00:00Z");
    running.Close();
}

}  // namespace
}  // namespace test
}  // namespace results
