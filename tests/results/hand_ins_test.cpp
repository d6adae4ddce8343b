// Hand-ins among the records: a pupil's learning record and each assignment
// the pupil handed in are rows of their own, and of several attempts at one
// assignment of an older version, which does not tell finished ones, the
// fullest counts, the latest among equals.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "reading/class_reading.h"
#include "results/overview_columns.h"
#include "results/overview_report.h"
#include "tests/results/hand_in_fixture.h"
#include "tests/results/record_fixture.h"

namespace results::test {
namespace {

// A file of one game of ben with one check, right or not, at `at` seconds.
void Write(const QString& path, std::optional<record::AssignmentRef> assignment, int64_t at,
           bool right) {
    ASSERT_EQ(WriteHandIn(path, "ben", assignment, at,
                          {{1, "7 kg", right ? drill::Mistake::Right : drill::Mistake::Other}}),
              "");
}

TEST(HandIns, EachAssignmentIsARowOfItsOwnAndTheLatestAttemptCounts) {
    QTemporaryDir folder;
    const record::AssignmentRef percent{"7b-1", "Prozente"};
    const record::AssignmentRef again{"7b-2", "Wiederholung"};
    Write(folder.filePath("a-record.sqlite"), std::nullopt, 1'800'000'000, true);
    Write(folder.filePath("b-first.sqlite"), percent, 1'800'000'100, false);
    Write(folder.filePath("c-later.sqlite"), percent, 1'800'000'200, true);
    Write(folder.filePath("d-other.sqlite"), again, 1'800'000'300, false);

    const reading::ClassReading reading =
        reading::ReadClass(reading::FindRecordFiles({folder.path()}));
    ASSERT_EQ(reading.Pupils.size(), 3u);
    const reading::PupilFigures& record = reading.Pupils[0].Figures;
    const reading::PupilFigures& latest = reading.Pupils[1].Figures;
    const reading::PupilFigures& other = reading.Pupils[2].Figures;
    EXPECT_EQ(record.AssignmentId, "");
    EXPECT_EQ(latest.AssignmentId, "7b-1");
    EXPECT_EQ(latest.Attempts, 2);
    EXPECT_EQ(latest.Successes, 1) << "the later attempt counts";
    EXPECT_EQ(other.AssignmentTitle, "Wiederholung");
    // The test's files all belong to one account: whose they are cannot be told.
    ASSERT_EQ(reading.Notes.size(), 2u);
    EXPECT_FALSE(reading.Notes[0].LeftOut);
    EXPECT_TRUE(reading.Notes[0].Reason.contains("nicht prüfen"));
    EXPECT_TRUE(reading.Notes[1].Path.endsWith("b-first.sqlite"));
    EXPECT_TRUE(reading.Notes[1].Reason.contains("anderer Versuch"))
        << reading.Notes[1].Reason.toStdString();
    // The pupil, the assignment and the attempts in fields of their own.
    EXPECT_EQ(std::get<std::string>(OverviewCell(latest, LoginColumn)), "ben");
    EXPECT_EQ(std::get<std::string>(OverviewCell(latest, AssignmentColumn)), "Prozente");
    EXPECT_EQ(std::get<int64_t>(OverviewCell(latest, AssignmentColumn + 1)), 2);
    EXPECT_EQ(std::get<std::string>(OverviewCell(record, LoginColumn)), "ben");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(OverviewCell(record, AssignmentColumn)));
}

// The task table reads what each hand-in shown kept task by task; learning
// records, whose games may be of any assignment, and a record of the first
// schema, which kept no tasks, are not an assignment's work.
TEST(HandIns, TheTasksOfAnAssignmentAreItsHandInsTaskByTask) {
    QTemporaryDir folder;
    const record::AssignmentRef percent{"7b-1", "Prozente"};
    const record::AssignmentRef again{"7b-2", "Wiederholung"};
    using drill::Mistake;
    constexpr int64_t At = 1'800'000'000;
    ASSERT_EQ(WriteHandIn(folder.filePath("ben.sqlite"), "ben", percent, At,
                          {{1, "3 kg", drill::Mistake::FactorHundred},
                           {1, "", drill::Mistake::Right, false},
                           {2}}),
              "");
    ASSERT_EQ(WriteHandIn(folder.filePath("mia.sqlite"), "mia", percent, At,
                          {{1}, {2, "150 kg", drill::Mistake::GivenValue}}),
              "");
    const QString foreign = folder.filePath("tom.sqlite");
    ASSERT_EQ(WriteHandIn(foreign, "tom", percent, At, {{1, "7 kg", drill::Mistake::Other}}), "");
    ASSERT_EQ(RunSql(foreign, {"UPDATE answer SET mistake = 'zzz' WHERE correct = 0"}), "");
    ASSERT_EQ(WriteHandIn(folder.filePath("ben-record.sqlite"), "ben", std::nullopt, At,
                          {{1, "99 kg", drill::Mistake::Other}}),
              "");
    const QString firstSchema = folder.filePath("lea.sqlite");
    ASSERT_EQ(
        WriteHandIn(firstSchema, "lea", std::nullopt, At, {{1, "99 kg", drill::Mistake::Other}}),
        "");
    ASSERT_EQ(MakeFirstSchema(firstSchema), "");
    ASSERT_EQ(WriteHandIn(folder.filePath("zoe.sqlite"), "zoe", again, At, {{1}}), "");

    const reading::ClassReading reading =
        reading::ReadClass(reading::FindRecordFiles({folder.path()}));
    ASSERT_EQ(reading.Pupils.size(), 6u);
    for (const reading::PupilEntry& pupil : reading.Pupils) {
        if (pupil.Figures.AssignmentId.empty()) {
            EXPECT_TRUE(pupil.Figures.Work.empty()) << pupil.Path.toStdString();
        }
    }

    const std::vector<reading::AssignmentChoice> assignments = reading::AssignmentsIn(reading);
    ASSERT_EQ(assignments.size(), 2u);
    EXPECT_EQ(assignments[0].Label, "Prozente");
    EXPECT_EQ(assignments[1].Label, "Wiederholung");

    const std::vector<reading::TaskFigures> tasks = reading::TasksOf(reading, "7b-1");
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks[0].Question, HandInQuestion(1));
    EXPECT_EQ(tasks[0].Answered, 3) << "tom's answer of a foreign kind of mistake was given";
    EXPECT_EQ(tasks[0].RightFirstTime, 1);
    ASSERT_TRUE(tasks[0].MostFrequentWrong);
    EXPECT_EQ(tasks[0].MostFrequentWrong->Typed, "3 kg") << "tom's is no kind of mistake";
    EXPECT_EQ(tasks[0].MostFrequentWrong->Kind, drill::Mistake::FactorHundred);
    EXPECT_EQ(tasks[1].Answered, 2);
    EXPECT_EQ(tasks[1].RightFirstTime, 1);
    ASSERT_TRUE(tasks[1].MostFrequentWrong);
    EXPECT_EQ(tasks[1].MostFrequentWrong->Kind, drill::Mistake::GivenValue);
    EXPECT_TRUE(reading::TasksOf(reading, "").empty()) << "learning records are no assignment";
}

// The paper names an assignment once: in its title where every row is of it,
// else in the heading over its table.
TEST(HandIns, ThePaperNamesTheAssignmentOnce) {
    QTemporaryDir folder;
    ASSERT_EQ(WriteHandIn(folder.filePath("ben.sqlite"), "ben",
                          record::AssignmentRef{"7b-1", "Prozente"}, 1'800'000'000, {{1}}),
              "");
    const reading::ClassReading one = reading::ReadClass(reading::FindRecordFiles({folder.path()}));
    EXPECT_EQ(OverviewTitle(one, "").toStdString(),
              "Auswertung: Klassenübersicht, Übung „Prozente“");

    ASSERT_EQ(WriteHandIn(folder.filePath("mia.sqlite"), "mia", std::nullopt, 1'800'000'000, {{1}}),
              "");
    ASSERT_EQ(WriteHandIn(folder.filePath("zoe.sqlite"), "zoe",
                          record::AssignmentRef{"7b-2", "Wiederholung"}, 1'800'000'000, {{1}}),
              "");
    const reading::ClassReading mixed =
        reading::ReadClass(reading::FindRecordFiles({folder.path()}));
    EXPECT_EQ(OverviewTitle(mixed, "").toStdString(), "Auswertung: Klassenübersicht");
    EXPECT_EQ(OverviewTitle(mixed, "7b-2").toStdString(), "Auswertung: Klassenübersicht");
    const QString text = OverviewDocument(mixed, "")->toPlainText();
    for (const char* heading :
         {"Übung „Prozente“", "Übung „Wiederholung“", "Freie Spiele und Lernprotokolle"})
        EXPECT_EQ(text.count(QString::fromUtf8(heading)), 1) << heading;
    EXPECT_EQ(text.count(QStringLiteral("Prozente")), 1) << text.toStdString();
}

}  // namespace
}  // namespace results::test
