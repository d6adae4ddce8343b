// Hand-ins among the records: a pupil's learning record and each assignment
// the pupil handed in are rows of their own, and of several attempts at one
// assignment the latest counts.
#include <gtest/gtest.h>

#include <chrono>

#include <QTemporaryDir>

#include "record/journal.h"
#include "results/class_reading.h"
#include "results/overview_columns.h"

namespace results::test {
namespace {

// A file of one game with one check, right or not, at `at` seconds.
void Write(const QString& path, std::optional<record::AssignmentRef> assignment, int64_t at,
           bool right) {
    record::Journal journal(path, "ben");
    ASSERT_EQ(journal.Open(), std::nullopt);
    const record::Time time{std::chrono::seconds{at}};
    ASSERT_EQ(journal.Write(record::GameStart{time, assignment}), std::nullopt);
    record::CheckEntry check;
    check.CheckedAt = time;
    check.Kind = drill::ProblemKind::Prozentwert;
    check.P6 = 120;
    check.G = 150;
    check.W600 = 18000;
    check.Unit = "kg";
    check.Typed = right ? "30 kg" : "7 kg";
    check.Correct = right;
    check.FirstTry = true;
    check.Mistake = right ? drill::Mistake::Right : drill::Mistake::Other;
    check.TaskNumber = assignment ? std::optional(1) : std::nullopt;
    check.Attempts = 1;
    check.Successes = right ? 1 : 0;
    ASSERT_EQ(journal.Write(check), std::nullopt);
    ASSERT_EQ(journal.Close(), std::nullopt);
}

TEST(HandIns, EachAssignmentIsARowOfItsOwnAndTheLatestAttemptCounts) {
    QTemporaryDir folder;
    const record::AssignmentRef percent{"7b-1", "Prozente"};
    const record::AssignmentRef again{"7b-2", "Wiederholung"};
    Write(folder.filePath("a-record.sqlite"), std::nullopt, 1'800'000'000, true);
    Write(folder.filePath("b-first.sqlite"), percent, 1'800'000'100, false);
    Write(folder.filePath("c-later.sqlite"), percent, 1'800'000'200, true);
    Write(folder.filePath("d-other.sqlite"), again, 1'800'000'300, false);

    const ClassReading reading = ReadClass(FindRecordFiles({folder.path()}));
    ASSERT_EQ(reading.Pupils.size(), 3u);
    const PupilFigures& record = reading.Pupils[0].Figures;
    const PupilFigures& latest = reading.Pupils[1].Figures;
    const PupilFigures& other = reading.Pupils[2].Figures;
    EXPECT_EQ(record.AssignmentId, "");
    EXPECT_EQ(latest.AssignmentId, "7b-1");
    EXPECT_EQ(latest.Attempts, 2);
    EXPECT_EQ(latest.Successes, 1) << "the later attempt counts";
    EXPECT_EQ(other.AssignmentTitle, "Wiederholung");
    ASSERT_EQ(reading.Notes.size(), 1u);
    EXPECT_TRUE(reading.Notes[0].Path.endsWith("b-first.sqlite"));
    EXPECT_TRUE(reading.Notes[0].Reason.contains("früherer Versuch"))
        << reading.Notes[0].Reason.toStdString();
    EXPECT_EQ(std::get<std::string>(OverviewCell(latest, 0)), "ben · Prozente (2 Versuche)");
    EXPECT_EQ(std::get<std::string>(OverviewCell(record, 0)), "ben");
}

}  // namespace
}  // namespace results::test
