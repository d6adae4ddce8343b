// An assignment task by task: each pupil's checks folded into their work,
// and the class's rows over all the pupils' work.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "reading/task_figures.h"

namespace results::test {
namespace {

using drill::Mistake;

// The question text is built from the number alone, so the test can predict a row's Question from
// its Number. FirstTry is taken as passed and not worked out from earlier checks, so each case has
// to state it consistently.
reading::TaskCheck Check(int number, bool firstTry, bool correct, std::string typed,
                         std::optional<drill::Mistake> diagnosis, std::string at) {
    reading::TaskCheck check;
    check.Number = number;
    check.Task.Kind = drill::ProblemKind::Prozentwert;
    check.Task.Question = "Frage " + std::to_string(number);
    check.Typed = std::move(typed);
    check.CheckedAt = std::move(at);
    check.FirstTry = firstTry;
    check.Correct = correct;
    check.Diagnosis = diagnosis;
    return check;
}

// Pass false when the same pupil has already answered this task wrongly; nothing here looks back
// at the previous check.
reading::TaskCheck Right(int number, bool firstTry = true) {
    return Check(number, firstTry, true, "30 kg", drill::Mistake::Right, "2027-01-01T10:00:00Z");
}
// Counts as a first try even when a case repeats it for the same pupil. The time matters only
// where two answers tie; as fixed-width UTC text it sorts in time order.
reading::TaskCheck Wrong(int number, std::string typed,
                         drill::Mistake mistake = drill::Mistake::Other,
                         std::string at = "2027-01-01T10:00:00Z") {
    return Check(number, true, false, std::move(typed), mistake, std::move(at));
}
// Carries no diagnosis, only the flag, yet the expected row reports Mistake::Unreadable: that kind
// has to come from the code under test. A Right() after it keeps firstTry true, because an
// unreadable answer does not use up the first try.
reading::TaskCheck Unreadable(int number, std::string typed) {
    reading::TaskCheck check =
        Check(number, true, false, std::move(typed), std::nullopt, "2027-01-01T10:00:00Z");
    check.Unreadable = true;
    return check;
}
// A wrong answer whose kind of mistake the hand-in names in a code it
// should not hold.
reading::TaskCheck ForeignMistake(int number, std::string typed) {
    // Same empty diagnosis as Unreadable() but without setting the flag, which is all that tells
    // the two apart. The pupil still counts as having answered, while the typed text must not show
    // up as a wrong answer.
    return Check(number, true, false, std::move(typed), std::nullopt, "2027-01-01T10:00:00Z");
}

// Expected figures for one task. A short row such as {2, 0, 0} leaves Wrong empty, and then Kind
// and WrongPupils are not compared.
struct Row {
    int Number;
    int64_t Answered;
    int64_t RightFirstTime;
    std::string Wrong = {};  // empty: none
    drill::Mistake Kind = drill::Mistake::Other;
    int64_t WrongPupils = 0;
};

// Pupils holds one inner list per pupil, in the order the checks are folded in; Rows is in the
// order the rows must come out.
struct Case {
    const char* Name;
    std::vector<std::vector<reading::TaskCheck>> Pupils;
    std::vector<Row> Rows;
};

// The row's name, not its bytes, in the test's name.
void PrintTo(const Case& row, std::ostream* out) { *out << row.Name; }

class TaskTable : public testing::TestWithParam<Case> {};

TEST_P(TaskTable, CountsPupilsTaskByTask) {
    // Sized once up front: the pointers collected below point into this vector, and growing it
    // later would leave them dangling.
    std::vector<reading::AssignmentWork> work(GetParam().Pupils.size());
    std::vector<const reading::AssignmentWork*> pupils;
    for (std::size_t pupil = 0; pupil < work.size(); ++pupil) {
        for (const reading::TaskCheck& check : GetParam().Pupils[pupil])
            reading::AddTaskCheck(work[pupil], check);
        pupils.push_back(&work[pupil]);
    }
    const std::vector<reading::TaskFigures> rows = reading::TasksOfAssignment(pupils);
    const std::vector<Row>& expected = GetParam().Rows;
    // Stops the test on a mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("task " + std::to_string(rows[i].Number));
        EXPECT_EQ(rows[i].Number, expected[i].Number);
        // A task nobody answered has no check to take a question from, so its row must carry an
        // empty one.
        EXPECT_EQ(rows[i].Question,
                  expected[i].Answered > 0 ? "Frage " + std::to_string(rows[i].Number) : "");
        EXPECT_EQ(rows[i].Answered, expected[i].Answered);
        EXPECT_EQ(rows[i].RightFirstTime, expected[i].RightFirstTime);
        if (expected[i].Wrong.empty()) {
            // The streamed text is evaluated only when the expectation fails, which is when there
            // is an answer to dereference.
            EXPECT_FALSE(rows[i].MostFrequentWrong) << rows[i].MostFrequentWrong->Typed;
            continue;
        }
        // Must end the test when no answer is present, because the next lines dereference it.
        ASSERT_TRUE(rows[i].MostFrequentWrong);
        EXPECT_EQ(rows[i].MostFrequentWrong->Typed, expected[i].Wrong);
        EXPECT_EQ(rows[i].MostFrequentWrong->Kind, expected[i].Kind);
        EXPECT_EQ(rows[i].MostFrequentWrong->Pupils, expected[i].WrongPupils);
    }
}

// Pupils are counted, not checks: one pupil typing "300 kg" three times weighs 1, so "150 kg" from
// two pupils wins with 2. In the tie, "150 kg" wins by its time, 10:01 before 10:05, although its
// pupil is listed second. Tasks 1 and 3 also yield a row of zeros for 2, while 0, 61 and -3 yield
// no row. The names become part of the test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Cases, TaskTable,
    testing::Values(
        Case{"NoHandInsNoRows", {}, {}},
        Case{"TwoPupilsOnOneTaskRightAndWrongAtFirst",
             {{Right(1)}, {Wrong(1, "3 kg", drill::Mistake::FactorHundred), Right(1, false)}},
             {{1, 2, 1, "3 kg", drill::Mistake::FactorHundred, 1}}},
        Case{"RightOnlyAtTheSecondTryIsNotRightAtTheFirst",
             {{Wrong(1, "7 kg"), Right(1, false)}},
             {{1, 1, 0, "7 kg", drill::Mistake::Other, 1}}},
        Case{"TheWrongAnswerMostPupilsGaveAPupilsRepeatCountingOnce",
             {{Wrong(1, "300 kg", drill::Mistake::FactorHundred),
               Wrong(1, "300 kg", drill::Mistake::FactorHundred),
               Wrong(1, "300 kg", drill::Mistake::FactorHundred)},
              {Wrong(1, "150 kg", drill::Mistake::GivenValue)},
              {Wrong(1, "150 kg", drill::Mistake::GivenValue)}},
             {{1, 3, 0, "150 kg", drill::Mistake::GivenValue, 2}}},
        Case{"ATieGoesToTheAnswerGivenFirst",
             {{Wrong(1, "3 kg", drill::Mistake::FactorHundred, "2027-01-01T10:05:00Z")},
              {Wrong(1, "150 kg", drill::Mistake::GivenValue, "2027-01-01T10:01:00Z")}},
             {{1, 2, 0, "150 kg", drill::Mistake::GivenValue, 1}}},
        Case{"BlanksDoNotMakeAnotherAnswer",
             {{Wrong(1, " 3  kg ", drill::Mistake::FactorHundred)},
              {Wrong(1, "3 kg", drill::Mistake::FactorHundred)}},
             {{1, 2, 0, "3 kg", drill::Mistake::FactorHundred, 2}}},
        Case{"ATaskNobodyAnsweredBetweenNoneBeyondTheLast",
             {{Right(1), Right(3)}, {Right(1)}},
             {{1, 2, 2}, {2, 0, 0}, {3, 1, 1}}},
        Case{"AnUnreadableAnswerIsAWrongOneAndLeavesTheFirstTryOpen",
             {{Unreadable(1, "drei"), Right(1)}},
             {{1, 1, 1, "drei", drill::Mistake::Unreadable, 1}}},
        Case{"AForeignMistakeCodeIsAnAnswerButNoWrongAnswer",
             {{ForeignMistake(1, "7 kg")}, {Wrong(1, "3 kg", drill::Mistake::FactorHundred)}},
             {{1, 2, 0, "3 kg", drill::Mistake::FactorHundred, 1}}},
        Case{"ANumberNoAssignmentHasIsLeftOut", {{Right(0), Right(61), Right(-3)}}, {}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace results::test
