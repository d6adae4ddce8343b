// A real game, played through with the real recorder into a temporary data
// folder, then the file read back with plain SQL.

#include "record/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <QFileInfo>
#include <QRegularExpression>

#include "drill/diagnosis.h"
#include "drill/game.h"
#include "record/journal.h"
#include "record/stored_schema.h"
#include "tests/drill/recording_display.h"
#include "tests/record/record_place.h"
#include "tests/record/record_reader.h"
#include "tests/support/random_sources.h"
#include "tests/support/typed_answer.h"

namespace record::test {
namespace {

using drill::CheckOutcome;

// What the game said about one check, to hold the record's row against.
struct Check {
    drill::Problem task;
    CheckOutcome outcome;
};

// Numbers as the reader shows them.
QStringList Texts(std::initializer_list<int> numbers) {
    QStringList texts;
    for (const int number : numbers) texts.append(QString::number(number));
    return texts;
}

// The permission bits of a file or folder, as ls shows them.
unsigned Mode(const QString& path) {
    struct stat status {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

class PlayedGameTest : public RecordPlace {
protected:
    void SetUp() override {
        RecordPlace::SetUp();
        recorder.emplace(std::make_unique<Journal>(path, "schueler"), path, nullptr);
    }

    // Plays until the game is won: mostly right answers, with wrong ones,
    // empty and unreadable boxes, wrong units and second checks between.
    void PlayThrough() {
        std::mt19937 choices(7);
        for (int task = 0; !game.State().Ended && task < 300; ++task) {
            game.NewTask();
            recorder->TaskSet();
            const drill::Problem& problem = game.State().Problem;
            switch (task % 10) {
                case 1: CheckTyped(drill::test::WrongAnswer(problem, choices)); break;
                case 3: CheckTyped(drill::test::EmptyAnswer(choices)); break;
                case 5:
                    CheckTyped(drill::test::GarbageAnswer(choices));
                    Recheck();
                    break;
                case 7: CheckTyped(drill::test::RightAnswer(problem, choices) + "x"); break;
                default:
                    CheckTyped(drill::test::RightAnswer(problem, choices));
                    if (task % 20 == 0) Recheck();
            }
        }
        recorder->Close();
    }

    void CheckTyped(const std::string& typed) {
        display.Type(typed);
        Recheck();
    }

    void Recheck() {
        const CheckOutcome outcome = game.CheckAnswer();
        recorder->Checked(game.State(), outcome);
        checks.push_back({game.State().Problem, outcome});
    }

    drill::test::RecordingDisplay display;
    drill::test::SeededRandom random{2026};
    drill::Game game{display, random};
    std::optional<Recorder> recorder;
    std::vector<Check> checks;
};

TEST_F(PlayedGameTest, EveryCounterEqualsTheGames) {
    recorder->Start();
    PlayThrough();
    ASSERT_TRUE(game.State().Ended) << "the script did not win the game";
    ASSERT_TRUE(recorder->Recording());

    const RecordReader file(path);
    EXPECT_EQ(file.Value("SELECT count(*) FROM game").toInt(), 1);
    const QStringList counters =
        file.Rows("SELECT successes, attempts, level_reached, won, ended IS NOT NULL FROM game")
            .value(0);
    int highest = drill::LowestLevel;
    for (const Check& check : checks) highest = std::max(highest, check.outcome.LevelAfter);
    EXPECT_EQ(counters, (Texts({game.State().Successes, game.State().Attempts, highest, 1, 1})));
    EXPECT_EQ(file.Value("SELECT count(*) FROM answer").toInt(), static_cast<int>(checks.size()));
}

TEST_F(PlayedGameTest, EachCheckIsARowAsTheGameSawIt) {
    recorder->Start();
    PlayThrough();
    const RecordReader file(path);
    const QList<QStringList> rows = file.Rows(
        "SELECT kind, p6, g, w600, unit, question, task_number IS NULL, level_before, level_after, "
        "typed, input_error, "
        "correct, first_try, mistake, seconds >= 0, game_id FROM answer ORDER BY id");
    ASSERT_EQ(rows.size(), static_cast<qsizetype>(checks.size()));
    // The codes the record stores, which must never change.
    const QStringList kinds{"p", "W", "G"};
    const std::map<drill::InputError, QString> errors{
        {drill::ieMissing, "missing"},
        {drill::ieZeroOrNoNumber, "no-number"},
        {drill::ieNoDenominator, "no-denominator"},
        {drill::ieLooseNumbers, "loose-numbers"},
        {drill::ieWrongUnit, "wrong-unit"},
        {drill::ieBadDenominator, "bad-denominator"},
        {drill::ieZeroDenominator, "zero-denominator"}};
    const std::map<drill::Mistake, QString> mistakes{
        {drill::Mistake::Right, "right"},      {drill::Mistake::FactorHundred, "x100"},
        {drill::Mistake::GivenValue, "given"}, {drill::Mistake::WrongFormula, "formula"},
        {drill::Mistake::Rounded, "rounded"},  {drill::Mistake::Other, "other"}};
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const drill::Problem& task = checks[i].task;
        const CheckOutcome& outcome = checks[i].outcome;
        // Unreadable answers and wrong units are input errors, never diagnosed.
        const QString error = outcome.Error ? errors.at(*outcome.Error) : "NULL";
        const QString mistake =
            outcome.Error ? "NULL" : mistakes.at(drill::Diagnose(task, *outcome.Reading));
        const QStringList expected = QStringList{kinds.at(static_cast<int>(task.Kind))} +
                                     Texts({task.P6, task.G, task.W600}) +
                                     QStringList{QString::fromStdString(task.UnitText).trimmed(),
                                                 QString::fromStdString(task.QuestionText), "1"} +
                                     Texts({outcome.LevelBefore, outcome.LevelAfter}) +
                                     QStringList{QString::fromStdString(outcome.Typed), error} +
                                     Texts({outcome.Correct, outcome.FirstTry}) +
                                     QStringList{mistake, "1", "1"};
        EXPECT_EQ(rows[static_cast<qsizetype>(i)], expected) << "check " << i;
    }
    EXPECT_GT(
        file.Value("SELECT count(*) FROM answer WHERE mistake = 'right' AND correct = 1").toInt(),
        0);
    EXPECT_GT(file.Value("SELECT count(*) FROM answer WHERE input_error IS NOT NULL").toInt(), 0);
}

TEST_F(PlayedGameTest, FileIsPrivateWholeAndOfTheCurrentSchema) {
    recorder->Start();
    PlayThrough();
    EXPECT_EQ(Mode(Folder()), 0700);
    EXPECT_EQ(Mode(path), 0600);
    // Folded in at the close: the one file holds everything.
    EXPECT_EQ(QFileInfo(path + "-wal").size(), 0);

    const RecordReader file(path);
    EXPECT_EQ(file.Value("PRAGMA user_version").toInt(), SchemaVersion);
    EXPECT_EQ(file.Value("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(file.Value("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(file.Rows("SELECT id, login FROM pupil"), (QList<QStringList>{{"1", "schueler"}}));
    const QRegularExpression utc(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$)"));
    for (const char* sql :
         {"SELECT started FROM game", "SELECT ended FROM game", "SELECT checked_at FROM answer"}) {
        for (const QStringList& row : file.Rows(sql))
            EXPECT_TRUE(utc.match(row.value(0)).hasMatch())
                << sql << ": " << row.value(0).toStdString();
    }
}

// Every game of the user goes into the one file, each with its own rows.
TEST_F(PlayedGameTest, ALaterGameAddsToTheFile) {
    recorder->Start();
    PlayThrough();
    Recorder second(std::make_unique<Journal>(path, "schueler"), path, nullptr);
    second.Start();
    game.NewTask();
    second.TaskSet();
    display.Type("1 %");
    second.Checked(game.State(), game.CheckAnswer());
    second.Close();

    const RecordReader file(path);
    EXPECT_EQ(file.Value("SELECT count(*) FROM game").toInt(), 2);
    EXPECT_EQ(file.Value("SELECT count(*) FROM answer WHERE game_id = 2").toInt(), 1);
    EXPECT_EQ(file.Value("SELECT count(*) FROM pupil").toInt(), 1);
}

// Opening waits for the first frame: a recorder that was only made has opened
// nothing.
TEST_F(PlayedGameTest, NothingIsOpenedBeforeStart) {
    EXPECT_FALSE(QFileInfo::exists(Folder()));
    recorder->Close();
    EXPECT_TRUE(QFileInfo::exists(path)) << "the game begun is written at the close";
}

// A window closed between its first paint and the call queued for after it:
// the late start finds the record closed and leaves it so.
TEST_F(PlayedGameTest, StartAfterTheCloseDoesNothing) {
    recorder->Close();
    recorder->Start();
    recorder.reset();
    const RecordReader file(path);
    EXPECT_EQ(file.Value("SELECT count(*) FROM game").toInt(), 1);
}

}  // namespace
}  // namespace record::test
