#include "drill/diagnosis.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "tests/drill/row_name.h"

namespace drill {
namespace {

inline std::ostream& operator<<(std::ostream& out, Mistake mistake) {
    return out << MistakeName(mistake);
}

Problem Task(ProblemKind kind, int32_t p6, int32_t g) {
    Problem problem;
    problem.Kind = kind;
    problem.P6 = p6;
    problem.G = g;
    problem.W600 = p6 * g;
    return problem;
}

// The tasks, worked out by hand; a and b are the given quantities in the order
// the formulas a·b/100, a·100/b, b·100/a, a·b, a/b, b/a take them.
// How much is 20 % of 150 kg? 30 kg; a = 150, b = 20.
const Problem ValueOf20PercentOf150 = Task(ProblemKind::Prozentwert, 120, 150);
// 3 kg of 300 kg are how many per cent? 1 %; a = 3, b = 300.
const Problem RateOf3In300 = Task(ProblemKind::Prozentsatz, 6, 300);
// 20 % are 30 kg: of what? 150 kg; a = 30, b = 20.
const Problem BaseOf30At20Percent = Task(ProblemKind::Grundwert, 120, 150);
// 2 % are 1 kg: of what? 50 kg; a = 1, b = 2.
const Problem BaseOf1At2Percent = Task(ProblemKind::Grundwert, 12, 50);
// 1 % are 3 kg: of what? 300 kg; a = 3, b = 1.
const Problem BaseOf3At1Percent = Task(ProblemKind::Grundwert, 6, 300);
// How much is 99 5/6 % of 1000 kg? 998 1/3 kg; a = 1000, b = 99 5/6.
const Problem ValueOfNearly100Percent = Task(ProblemKind::Prozentwert, 599, 1000);

struct DiagnosisCase {
    const char* name;
    Problem task;
    std::string typed;
    Mistake expected;
};

class DiagnosisTest : public testing::TestWithParam<DiagnosisCase> {};

TEST_P(DiagnosisTest, NamesTheFirstKindThatApplies) {
    const auto read = ReadAnswer(GetParam().typed);
    ASSERT_TRUE(std::holds_alternative<Answer>(read)) << "unreadable: " << GetParam().typed;
    EXPECT_EQ(Diagnose(GetParam().task, std::get<Answer>(read)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DiagnosisTest,
    testing::Values(
        DiagnosisCase{"Right", ValueOf20PercentOf150, "30 kg", Mistake::Right},
        DiagnosisCase{"RightAsUnreducedFraction", ValueOf20PercentOf150, "60/2 kg", Mistake::Right},
        DiagnosisCase{"RightRate", RateOf3In300, "1 %", Mistake::Right},
        DiagnosisCase{"HundredTimes", ValueOf20PercentOf150, "3000,0 kg", Mistake::FactorHundred},
        DiagnosisCase{"AHundredth", ValueOf20PercentOf150, "3/10 kg", Mistake::FactorHundred},
        DiagnosisCase{"GivenBase", ValueOf20PercentOf150, "150 kg", Mistake::GivenValue},
        DiagnosisCase{"GivenRate", ValueOf20PercentOf150, "20 kg", Mistake::GivenValue},
        DiagnosisCase{"GivenValueAsRate", RateOf3In300, "3 %", Mistake::GivenValue},
        DiagnosisCase{"FormulaAHundredOverB", ValueOf20PercentOf150, "750 kg",
                      Mistake::WrongFormula},
        DiagnosisCase{"FormulaBHundredOverA", ValueOf20PercentOf150, "13 1/3 kg",
                      Mistake::WrongFormula},
        DiagnosisCase{"FormulaAOverB", ValueOf20PercentOf150, "7,5 kg", Mistake::WrongFormula},
        DiagnosisCase{"FormulaBOverA", ValueOf20PercentOf150, "2/15 kg", Mistake::WrongFormula},
        DiagnosisCase{"FormulaATimesBOverHundred", RateOf3In300, "9 %", Mistake::WrongFormula},
        DiagnosisCase{"FormulaATimesB", RateOf3In300, "900 %", Mistake::WrongFormula},
        DiagnosisCase{"FormulaBHundredOverAForBase", BaseOf30At20Percent, "66 2/3 kg",
                      Mistake::WrongFormula},
        DiagnosisCase{"RoundedUp", BaseOf30At20Percent, "151 kg", Mistake::Rounded},
        DiagnosisCase{"RoundedDown", ValueOf20PercentOf150, "29,8 kg", Mistake::Rounded},
        DiagnosisCase{"RoundedByExactlyOnePercent", ValueOf20PercentOf150, "30,3 kg",
                      Mistake::Rounded},
        DiagnosisCase{"OffByJustOverOnePercent", ValueOf20PercentOf150, "30,31 kg", Mistake::Other},
        DiagnosisCase{"OffByTwoPercent", BaseOf30At20Percent, "153 kg", Mistake::Other},
        DiagnosisCase{"Other", ValueOf20PercentOf150, "7 kg", Mistake::Other},
        DiagnosisCase{"HugeAnswer", RateOf3In300, "99999999999999999999 %", Mistake::Other},
        DiagnosisCase{"LargestFraction", RateOf3In300, "2147483647 65535/65534 %", Mistake::Other},
        DiagnosisCase{"BeforeTheFirstTask", Problem{}, "5 %", Mistake::Other}),
    RowName{});

// Where two kinds apply, the earlier one wins.
INSTANTIATE_TEST_SUITE_P(
    Ties, DiagnosisTest,
    testing::Values(
        // 100 · 20 % of 100 kg: the result is also the given rate.
        DiagnosisCase{"RightOverGivenValue", Task(ProblemKind::Prozentwert, 120, 100), "20 kg",
                      Mistake::Right},
        // a·b = 3000 is a hundred times 30.
        DiagnosisCase{"FactorHundredOverFormulaATimesB", ValueOf20PercentOf150, "3000 kg",
                      Mistake::FactorHundred},
        // b/a = 100 and a/b = 1/100 for a rate of 1 %.
        DiagnosisCase{"FactorHundredOverFormulaBOverA", RateOf3In300, "100 %",
                      Mistake::FactorHundred},
        DiagnosisCase{"FactorHundredOverFormulaAOverB", RateOf3In300, "1/100 %",
                      Mistake::FactorHundred},
        // W/p is always G/100.
        DiagnosisCase{"FactorHundredOverFormulaForEveryBase", BaseOf30At20Percent, "1,5 kg",
                      Mistake::FactorHundred},
        // At 1 % the given value is a hundredth of the base.
        DiagnosisCase{"FactorHundredOverGivenValue", BaseOf3At1Percent, "3 kg",
                      Mistake::FactorHundred},
        // a·b = 1 · 2 is the given rate.
        DiagnosisCase{"GivenValueOverFormula", BaseOf1At2Percent, "2 kg", Mistake::GivenValue},
        // 1000 kg is within 1 % of 998 1/3 kg.
        DiagnosisCase{"GivenValueOverRounded", ValueOfNearly100Percent, "1000 kg",
                      Mistake::GivenValue},
        // a·100/b = 100000/(99 5/6) = 1001 401/599, within 1 % as well.
        DiagnosisCase{"FormulaOverRounded", ValueOfNearly100Percent, "1001 401/599 kg",
                      Mistake::WrongFormula}),
    RowName{});

TEST(DiagnosisTest, AnswerWithoutDenominatorIsNoValue) {
    EXPECT_EQ(Diagnose(ValueOf20PercentOf150, Answer{30, 0, 0, "kg"}), Mistake::Other);
}

// The game takes values under 1 only as fractions; an answer it refuses for
// that alone is diagnosed by the value it shows, any other refusal is none.
TEST(DiagnosisTest, AnAnswerRefusedForItsWholePartZeroIsDiagnosedByItsValue) {
    Problem value = ValueOf20PercentOf150;
    value.ExpectedUnit = "kg";
    Problem rate = RateOf3In300;
    rate.ExpectedUnit = "%";
    const struct {
        const Problem& Task;
        const char* Typed;
        std::optional<Mistake> Expected;
    } cases[] = {
        {value, "0,3 kg", Mistake::FactorHundred},
        {value, " 00.30 kg ", Mistake::FactorHundred},
        {value, "0,7 kg", Mistake::Other},
        {rate, "0.5 %", Mistake::Other},
        {rate, "0,01 %", Mistake::FactorHundred},
        {value, "0,3 m", std::nullopt},     // the unit is refused too
        {value, "0,3", std::nullopt},       // so is a missing one
        {value, "0 kg", std::nullopt},      // no decimal: no value
        {value, "0, kg", std::nullopt},     // no digit after the comma
        {value, "kg", std::nullopt},        // no number at all
        {value, "0,3/4 kg", std::nullopt},  // refused for more than its zero
        {value, "30 kg", std::nullopt},     // not refused at all
    };
    for (const auto& given : cases)
        EXPECT_EQ(DiagnoseRefused(given.Task, given.Typed), given.Expected) << given.Typed;
    Problem small = Task(ProblemKind::Prozentwert, 6, 50);  // 1 % of 50 kg: 1/2 kg
    small.ExpectedUnit = "kg";
    EXPECT_EQ(DiagnoseRefused(small, "0,5 kg"), std::nullopt)
        << "the right value's only fault is the refusal";
}

// The record keeps these words; its readers look for them.
TEST(MistakeNameTest, GermanNames) {
    EXPECT_EQ(MistakeName(Mistake::Right), "richtig");
    EXPECT_EQ(MistakeName(Mistake::FactorHundred), "Faktor 100");
    EXPECT_EQ(MistakeName(Mistake::GivenValue), "gegebenen Wert übernommen");
    EXPECT_EQ(MistakeName(Mistake::WrongFormula), "falsche Formel");
    EXPECT_EQ(MistakeName(Mistake::Rounded), "gerundet");
    EXPECT_EQ(MistakeName(Mistake::Other), "anderer Fehler");
}

}  // namespace
}  // namespace drill
