/*
 * Holds two views of a wrong answer against each other: the list DiagnosedWrongValues makes for a
 * task, and what Diagnose and Judge say of each value on it. One task is worked out by hand, with
 * its list in order; the others are drawn, 200 for each row of level, kind and seed. Both ways end
 * in ExpectDiagnosedAsListed, which sends a value through ReadAnswer as text where it can be typed
 * and builds the Answer directly where it can't.
 */
#include "drill/wrong_values.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "drill/diagnosis.h"
#include "drill/judge.h"
#include "drill/random.h"
#include "tests/drill/row_name.h"

namespace drill {
namespace {

inline std::ostream& operator<<(std::ostream& out, Mistake mistake) {
    return out << MistakeName(mistake);
}

// The value as a pupil types it, a mixed number with the task's unit; nothing
// for a value under 1, which the reader takes for no number.
std::optional<std::string> Typed(const ExactValue& value, const Problem& task) {
    // The fraction stays unreduced: 50/6 becomes 8 whole and rest 2, typed as "8 2/6" and the
    // unit. A rest of 0 leaves the fraction out, so 300/1 is typed as "300".
    const int64_t whole = value.Numerator / value.Denominator;
    if (whole == 0) return std::nullopt;
    const int64_t rest = value.Numerator % value.Denominator;
    std::string text = std::to_string(whole);
    if (rest != 0) text += " " + std::to_string(rest) + "/" + std::to_string(value.Denominator);
    return text + " " + TrimUnit(task.ExpectedUnit);
}

// Stands in for the reader where Typed gives nothing: 1/100 becomes whole 0 and 1/100. Rest and
// denominator are cast to 16 bits, so a denominator above 65535 would change the value.
Answer Built(const ExactValue& value, const Problem& task) {
    return {static_cast<int32_t>(value.Numerator / value.Denominator),
            static_cast<uint16_t>(value.Numerator % value.Denominator),
            static_cast<uint16_t>(value.Denominator), TrimUnit(task.ExpectedUnit)};
}

// Every value listed, typed or built, is diagnosed as listed and not right;
// none comes twice.
void ExpectDiagnosedAsListed(const Problem& task) {
    const std::vector<NamedWrongValue> listed = DiagnosedWrongValues(task);
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const auto& [value, kind] = listed[i];
        const std::string shown = std::to_string(value.Numerator) + "/" +
                                  std::to_string(value.Denominator) + " for " + task.QuestionText;
        Answer answer = Built(value, task);
        if (const auto typed = Typed(value, task)) {
            const auto read = ReadAnswer(*typed);
            // A failed ASSERT leaves only this function, not the test that called it; the caller
            // has to ask HasFailure to stop.
            ASSERT_TRUE(std::holds_alternative<Answer>(read)) << *typed;
            answer = std::get<Answer>(read);
        }
        EXPECT_EQ(Diagnose(task, answer), kind) << shown;
        // The judge may also refuse the denominator; it never takes it for right.
        EXPECT_FALSE(Judge(task, answer).Correct) << shown;
        // Comparing with the earlier entries only is enough to meet every pair once.
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(listed[j].Value == value) << shown;
    }
}

TEST(DiagnosedWrongValuesTest, ListsWhatTheDiagnosisNamesByHand) {
    // 3 kg of 300 kg are 1 %: a·100/b is the right value, a/b and b/a are a
    // hundredth and a hundred times it and stay under that kind.
    Problem task;
    // The three numbers must agree: P6 holds sixths of a percent, so 6 is 1 %, and W600 holds
    // 600ths, so 6 · 300 = 1800 is 3 kg.
    task.Kind = ProblemKind::Prozentsatz;
    task.P6 = 6;
    task.G = 300;
    task.W600 = 6 * 300;
    task.ExpectedUnit = "%";
    // The three wrong formulas are 3 · 300 / 100 = 9, 300 · 100 / 3 = 10000 and 3 · 300 = 900. The
    // order counts too, as the lists are compared entry by entry.
    const std::vector<std::pair<ExactValue, Mistake>> expected{
        {{100, 1}, Mistake::FactorHundred}, {{1, 100}, Mistake::FactorHundred},
        {{3, 1}, Mistake::GivenValue},      {{300, 1}, Mistake::GivenValue},
        {{9, 1}, Mistake::WrongFormula},    {{10000, 1}, Mistake::WrongFormula},
        {{900, 1}, Mistake::WrongFormula},
    };
    const std::vector<NamedWrongValue> listed = DiagnosedWrongValues(task);
    // The sizes must match before the loop, which indexes `expected` by the length of `listed`.
    ASSERT_EQ(listed.size(), expected.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i].Value, expected[i].first) << i;
        EXPECT_EQ(listed[i].Kind, expected[i].second) << i;
    }
    ExpectDiagnosedAsListed(task);
}

struct DrawnTasks {
    const char* name;
    int level;
    ProblemKind kind;
    uint32_t seed;
};

class DiagnosedWrongValuesOfDrawnTasks : public testing::TestWithParam<DrawnTasks> {};

TEST_P(DiagnosedWrongValuesOfDrawnTasks, AreDiagnosedAsListedAndNoneIsRight) {
    // One generator serves all 200 draws of a row; made anew inside the loop, it would start from
    // the same seed each time.
    SeededRandom random(GetParam().seed);
    const std::vector<ProblemKind> kinds{GetParam().kind};
    for (int drawn = 0; drawn < 200; ++drawn) {
        const Problem task = DrawProblem(GetParam().level, kinds, random);
        ExpectDiagnosedAsListed(task);
        // Stops at the first task that fails, so that one fault does not fill the log with up to
        // 200 tasks.
        if (testing::Test::HasFailure()) return;
    }
}

// Nine rows make 1800 tasks: all three kinds at levels 1 and 8, and one kind each at 4, 5 and 6.
INSTANTIATE_TEST_SUITE_P(LevelsAndKinds, DiagnosedWrongValuesOfDrawnTasks,
                         testing::Values(DrawnTasks{"Level1Rate", 1, ProblemKind::Prozentsatz, 1},
                                         DrawnTasks{"Level1Value", 1, ProblemKind::Prozentwert, 2},
                                         DrawnTasks{"Level1Base", 1, ProblemKind::Grundwert, 3},
                                         DrawnTasks{"Level4Rate", 4, ProblemKind::Prozentsatz,
                                                    4711},
                                         DrawnTasks{"Level5Value", 5, ProblemKind::Prozentwert, 5},
                                         DrawnTasks{"Level6Base", 6, ProblemKind::Grundwert, 6},
                                         DrawnTasks{"Level8Rate", 8, ProblemKind::Prozentsatz, 7},
                                         DrawnTasks{"Level8Value", 8, ProblemKind::Prozentwert, 8},
                                         DrawnTasks{"Level8Base", 8, ProblemKind::Grundwert, 99}),
                         RowName{});

}  // namespace
}  // namespace drill
