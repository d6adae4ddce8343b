/*
 * Pins down how a typed answer becomes a whole number, a fraction and a unit, or an error code
 * with its message. The tests go from the small steps to the whole: outer blanks, then leading
 * digits, then complete answers, then the texts for the codes. Each is driven by a table, so a new
 * case is a new row rather than new code. Complete answers are compared as text made by Describe,
 * which puts a reading and an error into the same form.
 */
#include "drill/answer.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/drill/row_name.h"
#include "tests/support/shown_texts.h"

namespace drill {
namespace {

// --- TrimSpaces ---------------------------------------------------------------

struct TrimCase {
    // Becomes part of the test's name. gtest accepts only letters, digits and underscores there
    // and no name twice within a suite, so new rows have to keep to that.
    const char* name;
    std::string text;
    std::string expected;
};

class TrimSpacesTest : public testing::TestWithParam<TrimCase> {};

TEST_P(TrimSpacesTest, RemovesOnlyOuterBlanks) {
    EXPECT_EQ(TrimSpaces(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TrimSpacesTest,
    testing::Values(TrimCase{"BothEnds_InnerBlanksStay", "  3 1/4 kg  ", "3 1/4 kg"},
                    TrimCase{"Empty", "", ""}, TrimCase{"OnlyBlanks", "    ", ""},
                    TrimCase{"TabsStay", "\t45\t", "\t45\t"},
                    TrimCase{"NoBreakSpaceStays", "\u00a045 ", "\u00a045"}),
    RowName{});

// --- ReadNumber ---------------------------------------------------------------

struct NumberCase {
    const char* name;
    std::string text;
    // What the digits give, held at INT32_MAX when they say more.
    int32_t value;
    std::string rest;
};

class ReadNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(ReadNumberTest, TakesTheLeadingDigits) {
    // A view of its own, because ReadNumber moves it past what it has read. The text it points
    // into belongs to the parameter and lasts for the whole test.
    std::string_view text = GetParam().text;
    EXPECT_EQ(ReadNumber(text), GetParam().value);
    // Has to follow the call above, which is what shortens the view.
    EXPECT_EQ(text, GetParam().rest);
}

// Too large a number saturates instead of wrapping: 2147483648, one past the largest, gives
// INT32_MAX. All its digits are still taken, so thirty nines leave only the "/" and no digits that
// could be read as a second number. Without a leading digit the result is 0 and the rest is
// emptied, even if digits come later, as in "kg 12".
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberTest,
    testing::Values(
        NumberCase{"DigitsThenText", "123 kg", 123, " kg"},
        NumberCase{"LeadingZeros", "007", 7, ""}, NumberCase{"NoDigit_EmptiesText", "kg 12", 0, ""},
        NumberCase{"Empty", "", 0, ""}, NumberCase{"LargestFits", "2147483647x", INT32_MAX, "x"},
        NumberCase{"OnePastLargest_Saturates", "2147483648", INT32_MAX, ""},
        NumberCase{"ThirtyDigits_SaturatesAndTakesAll", std::string(30, '9') + "/", INT32_MAX, "/"},
        NumberCase{"ArabicIndicDigitIsNoDigit", "\u0664\u0665", 0, ""}),
    RowName{});

// --- ReadAnswer ---------------------------------------------------------------

using Reading = std::variant<Answer, InputError>;

// Builds an expected answer. A whole number carries the fraction 0/1, so its denominator is 1 and
// not 0.
Reading Reads(int32_t whole, uint16_t num, uint16_t den, std::string unit) {
    return Answer{whole, num, den, std::move(unit)};
}

// One line per reading, so a failing row shows both sides in full.
std::string Describe(const Reading& reading) {
    // Asking by pointer gives null when the variant holds an Answer, so no exception is involved;
    // the get below then cannot fail, as there are just two alternatives.
    if (const auto* error = std::get_if<InputError>(&reading)) {
        return "error " + std::to_string(static_cast<int>(*error));
    }
    const auto& answer = std::get<Answer>(reading);
    // The brackets make blanks and tabs at the edge of the unit visible: "12, kg" reads as "12 +
    // 0/1 [ kg]".
    return std::to_string(answer.Whole) + " + " + std::to_string(answer.Num) + "/" +
           std::to_string(answer.Den) + " [" + answer.UnitPart + "]";
}

struct ReadCase {
    const char* name;
    std::string text;
    Reading expected;
};

class ReadAnswerTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadAnswerTest, ReadsOrRejects) {
    EXPECT_EQ(Describe(ReadAnswer(GetParam().text)), Describe(GetParam().expected));
}

// Blanks between number and unit are skipped, a tab is not: it becomes the beginning of the unit.
// A number beyond the range is no error here but reads as INT32_MAX.
INSTANTIATE_TEST_SUITE_P(
    WholeNumbers, ReadAnswerTest,
    testing::Values(ReadCase{"BlanksAround", "  45 kg  ", Reads(45, 0, 1, "kg")},
                    ReadCase{"UnitWithoutBlank", "45kg", Reads(45, 0, 1, "kg")},
                    ReadCase{"NoUnit", "45", Reads(45, 0, 1, "")},
                    ReadCase{"TabBeforeUnitStays", "45\tkg", Reads(45, 0, 1, "\tkg")},
                    ReadCase{"LargestWhole", "2147483647 %", Reads(INT32_MAX, 0, 1, "%")},
                    ReadCase{"BeyondRange_SaturatesNeverWraps", "99999999999999999999 kg",
                             Reads(INT32_MAX, 0, 1, "kg")},
                    ReadCase{"LeadingZeros", "0045 kg", Reads(45, 0, 1, "kg")}),
    RowName{});

// The digits become a reduced fraction whose denominator must fit 16 bits. "3,25" is 25/100, so
// 1/4; "3,00002" is 2/100000, so 1/50000, which fits, while the 1/100000 of "3,00001" does not.
// Once trailing zeros are gone, n digits leave at least 2 to the power n below the line: 32768 for
// fifteen digits, but 65536 for sixteen, one too many. A separator without digits is dropped, and
// what follows it, blanks included, is the unit. A whole part of 0 is refused, so "0,5" is an
// error.
INSTANTIATE_TEST_SUITE_P(
    Decimals, ReadAnswerTest,
    testing::Values(ReadCase{"CommaQuarter", "3,25 kg", Reads(3, 1, 4, "kg")},
                    ReadCase{"PointHalf", "37.5%", Reads(37, 1, 2, "%")},
                    ReadCase{"OneDigit", "3,1", Reads(3, 1, 10, "")},
                    ReadCase{"TrailingZeroChangesNothing", "3,10", Reads(3, 1, 10, "")},
                    ReadCase{"LeadingZeroInDecimal", "3,05", Reads(3, 1, 20, "")},
                    ReadCase{"ZeroDecimalIsWhole", "90,0 kg", Reads(90, 0, 1, "kg")},
                    ReadCase{"SeparatorAfterBlank", "12 ,5 kg", Reads(12, 1, 2, "kg")},
                    ReadCase{"ManyTrailingZeros", "3,50000 kg", Reads(3, 1, 2, "kg")},
                    ReadCase{"HundredsOfTrailingZeros", "3,5" + std::string(300, '0') + " kg",
                             Reads(3, 1, 2, "kg")},
                    ReadCase{"FiveDigitsReducingToFit", "3,00002", Reads(3, 1, 50000, "")},
                    ReadCase{"FiveDigitsNotFitting", "3,00001", ieBadDenominator},
                    ReadCase{"FifteenDigitsReducingToFit", "1,000030517578125",
                             Reads(1, 1, 32768, "")},
                    ReadCase{"SixteenDigitsNeverFit", "1,0000152587890625", ieBadDenominator},
                    ReadCase{"TinyDecimal", "3,0000000000000000000000001", ieBadDenominator},
                    ReadCase{"SeparatorAlone", "12,", Reads(12, 0, 1, "")},
                    ReadCase{"SeparatorThenLetter", "12,x", Reads(12, 0, 1, "x")},
                    ReadCase{"SeparatorThenBlankKeepsBlank", "12, kg", Reads(12, 0, 1, " kg")},
                    ReadCase{"SecondSeparatorIsUnit", "12.5.3", Reads(12, 1, 2, ".3")},
                    ReadCase{"ZeroWholeRejected", "0,5", ieZeroOrNoNumber}),
    RowName{});

// Typed fractions stay as they are, neither reduced nor made proper: 180/2 and 3 5/4 are kept. The
// order of the checks shows in the last two rows: 70000 is too large for a numerator, yet a
// missing or zero denominator is reported first. Numerator and denominator may each be at most
// 65535, and a number beyond 32 bits, being saturated, is still refused as too large. Two numbers
// without a "/" are loose numbers, with or without a unit.
INSTANTIATE_TEST_SUITE_P(
    Fractions, ReadAnswerTest,
    testing::Values(ReadCase{"Simple", "3/4 kg", Reads(0, 3, 4, "kg")},
                    ReadCase{"SimpleWithBlanks", "12 / 5", Reads(0, 12, 5, "")},
                    ReadCase{"SimpleNotReduced", "180/2 kg", Reads(0, 180, 2, "kg")},
                    ReadCase{"Mixed", "3 1/4 kg", Reads(3, 1, 4, "kg")},
                    ReadCase{"MixedWithBlanks", "3 1 / 4 kg", Reads(3, 1, 4, "kg")},
                    ReadCase{"MixedImproper", "3 5/4", Reads(3, 5, 4, "")},
                    ReadCase{"LargestNumeratorAndDenominator", "65535/65535 m",
                             Reads(0, 65535, 65535, "m")},
                    ReadCase{"LooseNumbers", "3 1", ieLooseNumbers},
                    ReadCase{"LooseNumbersWithUnit", "3 1 kg", ieLooseNumbers},
                    ReadCase{"MixedWithoutDenominator", "3 1/", ieNoDenominator},
                    ReadCase{"SimpleWithoutDenominator", "3/", ieNoDenominator},
                    ReadCase{"UnitInsteadOfDenominator", "3/ kg", ieNoDenominator},
                    ReadCase{"SimpleZeroDenominator", "3/0", ieZeroDenominator},
                    ReadCase{"MixedZeroDenominator", "3 1/0", ieZeroDenominator},
                    ReadCase{"ZeroDenominatorOfManyZeros", "3/000", ieZeroDenominator},
                    ReadCase{"NumeratorBeyond16Bits", "65536/3", ieBadDenominator},
                    ReadCase{"MixedNumeratorBeyond16Bits", "3 65536/2", ieBadDenominator},
                    ReadCase{"DenominatorBeyond16Bits", "3 1/65536", ieBadDenominator},
                    ReadCase{"DenominatorBeyond32Bits", "1/99999999999999999999", ieBadDenominator},
                    ReadCase{"MissingDenominatorBeforeSize", "70000/", ieNoDenominator},
                    ReadCase{"ZeroDenominatorBeforeSize", "70000/0", ieZeroDenominator}),
    RowName{});

// Blanks alone count as no answer; any other text without a leading number above 0 gets the other
// code. So "0 1/2" is refused although "3/4" is accepted: its first number is a whole part of 0,
// not a numerator.
INSTANTIATE_TEST_SUITE_P(
    NoNumber, ReadAnswerTest,
    testing::Values(ReadCase{"Empty", "", ieMissing}, ReadCase{"OnlyBlanks", "     ", ieMissing},
                    ReadCase{"Zero", "0", ieZeroOrNoNumber},
                    ReadCase{"ZeroWithFraction", "0 1/2", ieZeroOrNoNumber},
                    ReadCase{"OnlyUnit", "kg", ieZeroOrNoNumber},
                    ReadCase{"Minus", "-5 kg", ieZeroOrNoNumber},
                    ReadCase{"LeadingTab", "\t45", ieZeroOrNoNumber},
                    ReadCase{"ArabicIndicDigits", "\u0664\u0665 kg", ieZeroOrNoNumber}),
    RowName{});

// Only a capital E standing alone becomes the euro sign; "EUR" and "e" stay as typed. Reading does
// not judge a unit or change its case, so "KG" comes through as it is.
INSTANTIATE_TEST_SUITE_P(
    Units, ReadAnswerTest,
    testing::Values(ReadCase{"CapitalEIsEuro", "12 E", Reads(12, 0, 1, "€")},
                    ReadCase{"CapitalEWithoutBlank", "12E", Reads(12, 0, 1, "€")},
                    ReadCase{"SmallEStays", "12 e", Reads(12, 0, 1, "e")},
                    ReadCase{"EAmongOthersStays", "12 EUR", Reads(12, 0, 1, "EUR")},
                    ReadCase{"CaseKept", "12 KG", Reads(12, 0, 1, "KG")},
                    ReadCase{"InnerBlanksKept", "12 m 2", Reads(12, 0, 1, "m 2")}),
    RowName{});

// --- Messages -------------------------------------------------------------------

struct MessageCase {
    const char* name;
    InputError error;
    // The kind of task changes the text for ieWrongUnit: a rate is told about the percent sign,
    // the other two kinds about the unit.
    ProblemKind kind;
    std::string text;
};

class InputErrorTextTest : public testing::TestWithParam<MessageCase> {};

TEST_P(InputErrorTextTest, GivesTheMessage) {
    EXPECT_EQ(InputErrorText(GetParam().error, GetParam().kind), GetParam().text);
}

// All three kinds appear with ieWrongUnit, whose text depends on them; the other codes are tried
// with one kind each. Texts taken from test:: are named there, the others are spelled out here.
INSTANTIATE_TEST_SUITE_P(
    Codes, InputErrorTextTest,
    testing::Values(
        MessageCase{"Missing", ieMissing, ProblemKind::Prozentsatz, test::MissingHint},
        MessageCase{"ZeroOrNoNumber", ieZeroOrNoNumber, ProblemKind::Grundwert, test::NoNumberHint},
        MessageCase{"NoDenominator", ieNoDenominator, ProblemKind::Prozentwert,
                    "Nach dem Bruchstrich fehlt ein Nenner!"},
        MessageCase{"LooseNumbers", ieLooseNumbers, ProblemKind::Prozentsatz,
                    "Antwort enthält unzusammenhängende Zahlen!"},
        MessageCase{"WrongUnit_Rate", ieWrongUnit, ProblemKind::Prozentsatz,
                    test::NoPercentSignHint},
        MessageCase{"WrongUnit_Value", ieWrongUnit, ProblemKind::Prozentwert, test::WrongUnitHint},
        MessageCase{"WrongUnit_Base", ieWrongUnit, ProblemKind::Grundwert, test::WrongUnitHint},
        MessageCase{"BadDenominator", ieBadDenominator, ProblemKind::Prozentsatz,
                    "Nenner/ Dezimalbruch ist falsch!"},
        MessageCase{"ZeroDenominator", ieZeroDenominator, ProblemKind::Grundwert,
                    "Pfui Teufel! Null im Nenner!"}),
    RowName{});

}  // namespace
}  // namespace drill
