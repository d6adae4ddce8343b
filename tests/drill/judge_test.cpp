/*
 * Table-driven GoogleTest rows check how a drill answer is trimmed, compared, read, judged and
 * explained. Typed text goes through ReadAnswer into an Answer, then through Judge together with a
 * Problem, and OutcomeOf folds the resulting Verdict into one Outcome that a row can state.
 * Another group of rows builds Answer values by hand to hit extremes such as a zero denominator.
 * The last group feeds arbitrary text and checks that it is either rejected with a given error or
 * judged without scoring. The problem builders share MakeProblem, so rate, base and value are tied
 * together in one place.
 */
#include "drill/judge.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "tests/drill/row_name.h"

namespace drill {
namespace {

// --- TrimUnit -----------------------------------------------------------------

struct TrimUnitCase {
    const char* name;
    std::string expected;
    std::string stored;
};

class TrimUnitTest : public testing::TestWithParam<TrimUnitCase> {};

TEST_P(TrimUnitTest, TrimsAndKeepsSixCharacters) {
    EXPECT_EQ(TrimUnit(GetParam().expected), GetParam().stored);
}

// Trimming has to come before cutting: " abcdefgh" keeps "abcdef", whereas cutting first would
// spend one of the six places on the blank. The limit counts UTF-8 characters, so "äöü€²³"
// survives whole although it takes 13 bytes. A byte that is not valid UTF-8 counts as one
// character, which is why seven such bytes lose just the last one.
INSTANTIATE_TEST_SUITE_P(
    Units, TrimUnitTest,
    testing::Values(TrimUnitCase{"DrawnUnitLosesItsBlank", " kg", "kg"},
                    TrimUnitCase{"SquareMetre", "  m²  ", "m²"}, TrimUnitCase{"Percent", "%", "%"},
                    TrimUnitCase{"Empty", "", ""},
                    TrimUnitCase{"CutAfterSix", " abcdefgh", "abcdef"},
                    TrimUnitCase{"CountsCharactersNotBytes", "äöü€²³xyz", "äöü€²³"},
                    TrimUnitCase{"InvalidBytesCountOneEach", "\xff\xfe\xfd\xfc\xfb\xfa\xf9",
                                 "\xff\xfe\xfd\xfc\xfb\xfa"}),
    RowName{});

// --- UnitDiffers ----------------------------------------------------------------

struct UnitCase {
    const char* name;
    std::string given;
    std::string expected;
    bool differs;
};

class UnitDiffersTest : public testing::TestWithParam<UnitCase> {};

TEST_P(UnitDiffersTest, AcceptsOnlyTheUnitOrItsSpelledOutExponent) {
    EXPECT_EQ(UnitDiffers(GetParam().given, GetParam().expected), GetParam().differs);
}

// Besides an exact match, a raised 2 or 3 may be given as a plain digit or as a caret and digit,
// so m2 and m^2 both pass for m². The rest of the unit must match exactly, including case and
// blanks, and a plain m expects no exponent at all. The truncated row gives the first of the two
// bytes of ², which must not pass as the whole sign.
INSTANTIATE_TEST_SUITE_P(
    Units, UnitDiffersTest,
    testing::Values(
        UnitCase{"Same", "kg", "kg", false}, UnitCase{"CaseMatters", "Kg", "kg", true},
        UnitCase{"Euro", "€", "€", false}, UnitCase{"LetterEIsNotEuroHere", "E", "€", true},
        UnitCase{"Square_Sign", "m²", "m²", false}, UnitCase{"Square_Digit", "m2", "m²", false},
        UnitCase{"Square_Caret", "m^2", "m²", false},
        UnitCase{"Square_BlankBeforeDigit", "m 2", "m²", true},
        UnitCase{"Square_CapitalM", "M2", "m²", true},
        UnitCase{"Square_DigitTwice", "m22", "m²", true},
        UnitCase{"Square_BothSpellings", "m2^2", "m²", true},
        UnitCase{"Square_ExponentMissing", "m", "m²", true},
        UnitCase{"Square_CubeGiven", "m³", "m²", true},
        UnitCase{"Square_CubeDigitGiven", "m3", "m²", true},
        UnitCase{"Cube_Digit", "m3", "m³", false}, UnitCase{"Cube_Caret", "m^3", "m³", false},
        UnitCase{"Cube_ExponentMissing", "m", "m³", true},
        UnitCase{"Cube_SquareDigitGiven", "m2", "m³", true},
        UnitCase{"Metre_SquareGiven", "m2", "m", true}, UnitCase{"EmptyGiven", "", "kg", true},
        UnitCase{"BothEmpty", "", "", false}, UnitCase{"TruncatedSquareSign", "m\xc2", "m²", true},
        UnitCase{"InvalidBytesEqual", "\xff", "\xff", false}),
    RowName{});

// --- Judge on typed answers -----------------------------------------------------

Problem MakeProblem(ProblemKind kind, int32_t p6, int32_t g, std::string unit) {
    Problem problem;
    problem.Kind = kind;
    problem.P6 = p6;
    problem.G = g;
    // Since p6 counts sixths of a percent, p6 * g is the value times 600 and stays a whole number:
    // 75 * 300 = 22500, and 22500 / 600 = 37 1/2. The product is computed in int32_t, so rows must
    // choose factors whose product fits.
    problem.W600 = p6 * g;
    // This copies unit, so it has to run before the move below, which may leave unit empty. The
    // copy keeps any leading blank, as in " kg", so the rows for values and bases also depend on
    // the expected unit being trimmed when it is compared.
    problem.ExpectedUnit = kind == ProblemKind::Prozentsatz ? "%" : unit;
    problem.UnitText = std::move(unit);
    return problem;
}

// The rate is given in sixths of a percent: Rate(225) asks for 37 1/2 %, Rate(200) for 33 1/3 %
// and Rate(75) for 12 1/2 %. The kilograms end up in UnitText only, because a rate is answered in
// percent.
Problem Rate(int32_t p6) { return MakeProblem(ProblemKind::Prozentsatz, p6, 300, " kg"); }
// W = 37 1/2 (12 1/2 % of 300)
Problem Value(std::string unit) {
    return MakeProblem(ProblemKind::Prozentwert, 75, 300, std::move(unit));
}
// G = 90 (W = 9 at 10 %)
Problem Base() { return MakeProblem(ProblemKind::Grundwert, 60, 90, " kg"); }

// The order matters, because the stream operator uses the enumerator's number as an index into its
// list of names. A new outcome needs its name at the same position there.
enum class Outcome { Right, WrongValue, WrongUnit, BadDenominator, Unreadable };

// GoogleTest finds this operator by argument-dependent lookup, so it must stay in the same
// namespace as Outcome. A failing row then prints a name such as WrongUnit in place of a number.
std::ostream& operator<<(std::ostream& out, Outcome outcome) {
    constexpr const char* Names[] = {"Right", "WrongValue", "WrongUnit", "BadDenominator",
                                     "Unreadable"};
    return out << Names[static_cast<int>(outcome)];
}

// The error is examined before Correct, so a verdict that carries an error can never count as
// Right. Correct only separates Right from WrongValue once no error is set.
Outcome OutcomeOf(const Verdict& verdict) {
    if (verdict.Error == ieWrongUnit) return Outcome::WrongUnit;
    if (verdict.Error == ieBadDenominator) return Outcome::BadDenominator;
    if (verdict.Error) return Outcome::Unreadable;  // the judge raises no other code
    return verdict.Correct ? Outcome::Right : Outcome::WrongValue;
}

// A text the reader refuses gives Unreadable whatever its error code, even ieBadDenominator. A row
// that expects BadDenominator therefore also proves that the text was read and that Judge turned
// it down.
Outcome ReadAndJudge(const Problem& problem, std::string_view text) {
    const auto reading = ReadAnswer(text);
    if (!std::holds_alternative<Answer>(reading)) {
        return Outcome::Unreadable;
    }
    // The check above has ruled out the error alternative; std::get would throw if the variant did
    // not hold an Answer.
    return OutcomeOf(Judge(problem, std::get<Answer>(reading)));
}

struct TypedCase {
    const char* name;
    Problem problem;
    std::string text;
    Outcome outcome;
};

class JudgeTypedTest : public testing::TestWithParam<TypedCase> {};

TEST_P(JudgeTypedTest, JudgesExactly) {
    EXPECT_EQ(ReadAndJudge(GetParam().problem, GetParam().text), GetParam().outcome);
}

// For a rate the denominator must divide 6. A typed fraction is taken as written, so 37 5/10 fails
// although it equals 37 1/2, and 12 2/4 fails while 12 3/6 passes. A decimal is reduced first:
// 37,50 becomes 37 1/2 and is right, but 33,3 keeps its tenths and is refused. Numbers beyond the
// int32_t range must still end as a wrong value, not as unreadable text.
INSTANTIATE_TEST_SUITE_P(
    Rates, JudgeTypedTest,
    testing::Values(
        TypedCase{"Decimal", Rate(225), "37,5 %", Outcome::Right},
        TypedCase{"Mixed", Rate(225), "37 1/2 %", Outcome::Right},
        TypedCase{"Improper", Rate(225), "75/2 %", Outcome::Right},
        TypedCase{"DecimalTrailingZero", Rate(225), "37,50 %", Outcome::Right},
        TypedCase{"NoBlankBeforeSign", Rate(225), "37.5%", Outcome::Right},
        TypedCase{"OffByASixth", Rate(225), "37 2/3 %", Outcome::WrongValue},
        TypedCase{"TenthsDoNotDivideSixths", Rate(225), "37 5/10 %", Outcome::BadDenominator},
        TypedCase{"NoSign", Rate(225), "37,5", Outcome::WrongUnit},
        TypedCase{"WordInsteadOfSign", Rate(225), "37,5 Prozent", Outcome::WrongUnit},
        TypedCase{"Third", Rate(200), "33 1/3 %", Outcome::Right},
        TypedCase{"ThirdAsSixths", Rate(200), "33 2/6 %", Outcome::Right},
        TypedCase{"ThirdRoundedDecimal", Rate(200), "33,3 %", Outcome::BadDenominator},
        TypedCase{"EighthInQuarters_NotReduced", Rate(75), "12 2/4 %", Outcome::BadDenominator},
        TypedCase{"EighthInSixths", Rate(75), "12 3/6 %", Outcome::Right},
        TypedCase{"EighthDecimal", Rate(75), "12,50 %", Outcome::Right},
        TypedCase{"HugeRate", Rate(225), "99999999999 %", Outcome::WrongValue},
        TypedCase{"HugeMixedRate", Rate(225), "2147483647 65535/6 %", Outcome::WrongValue},
        // Before the first task: no rate, so nothing can score.
        TypedCase{"EmptyTask", Problem{}, "5 %", Outcome::WrongValue},
        TypedCase{"EmptyTaskNoSign", Problem{}, "5", Outcome::WrongUnit}),
    RowName{});

// For a value the denominator must divide 600, so thirds are merely wrong here while sevenths are
// refused. The unit is judged before the denominator: 37 1/7 g reports the unit, and 37 1/7 kg the
// denominator. A typed capital E passes for the euro sign although UnitDiffers tells the two
// apart, so the letter has to be turned into the sign before that comparison.
INSTANTIATE_TEST_SUITE_P(
    Values, JudgeTypedTest,
    testing::Values(
        TypedCase{"Decimal", Value(" kg"), "37,5 kg", Outcome::Right},
        TypedCase{"Mixed", Value(" kg"), "37 1/2 kg", Outcome::Right},
        TypedCase{"Improper", Value(" kg"), "75/2kg", Outcome::Right},
        TypedCase{"ThirdIsAValidDenominator", Value(" kg"), "37 1/3 kg", Outcome::WrongValue},
        TypedCase{"OtherUnit", Value(" kg"), "37,5 g", Outcome::WrongUnit},
        TypedCase{"UnitCase", Value(" kg"), "37,5 Kg", Outcome::WrongUnit},
        TypedCase{"NoUnit", Value(" kg"), "37,5", Outcome::WrongUnit},
        TypedCase{"UnitBeforeDenominator", Value(" kg"), "37 1/7 g", Outcome::WrongUnit},
        TypedCase{"SeventhsDoNotDivide600", Value(" kg"), "37 1/7 kg", Outcome::BadDenominator},
        TypedCase{"SquareDigit", Value(" m²"), "37,5 m2", Outcome::Right},
        TypedCase{"SquareCaret", Value(" m²"), "37,5 m^2", Outcome::Right},
        TypedCase{"SquareSign", Value(" m²"), "37,5 m²", Outcome::Right},
        TypedCase{"SquareBlank", Value(" m²"), "37,5 m 2", Outcome::WrongUnit},
        TypedCase{"SquareCapital", Value(" m²"), "37,5 M2", Outcome::WrongUnit},
        TypedCase{"SquareMissing", Value(" m²"), "37,5 m", Outcome::WrongUnit},
        TypedCase{"CubeDigit", Value(" m³"), "37,5 m3", Outcome::Right},
        TypedCase{"EuroAsE", Value(" €"), "37,5 E", Outcome::Right},
        TypedCase{"EuroSign", Value(" €"), "37,5 €", Outcome::Right},
        TypedCase{"EuroSmallE", Value(" €"), "37,5 e", Outcome::WrongUnit},
        TypedCase{"HugeValue", Value(" kg"), "2147483647 599/600 kg", Outcome::WrongValue}),
    RowName{});

// The problem is taken by value, so a row can change the expected unit on its own copy.
Problem WithExpectedUnit(Problem problem, std::string expected) {
    problem.ExpectedUnit = std::move(expected);
    return problem;
}

// A base must be a whole number with denominator 1. That refuses 180/2 although it is worth 90,
// while 90,0 reduces to a whole number and passes. The last two rows show that the expected unit
// gets the same treatment as TrimUnit: blanks go, and the eight characters of kgkgkgkg are cut to
// six before the comparison.
INSTANTIATE_TEST_SUITE_P(
    Bases, JudgeTypedTest,
    testing::Values(TypedCase{"Whole", Base(), "90 kg", Outcome::Right},
                    TypedCase{"ZeroDecimal", Base(), "90,0 kg", Outcome::Right},
                    TypedCase{"FractionWorthNinety", Base(), "180/2 kg", Outcome::BadDenominator},
                    TypedCase{"Half", Base(), "90,5 kg", Outcome::BadDenominator},
                    TypedCase{"OneMore", Base(), "91 kg", Outcome::WrongValue},
                    TypedCase{"UnitBeforeDenominator", Base(), "180/2 g", Outcome::WrongUnit},
                    TypedCase{"ExpectedUnitTrimmed", WithExpectedUnit(Base(), "   kg   "), "90 kg",
                              Outcome::Right},
                    TypedCase{"ExpectedUnitCutToSix", WithExpectedUnit(Base(), "kgkgkgkg"),
                              "90 kgkgkg", Outcome::Right}),
    RowName{});

// --- Judge on answers no reader produces ----------------------------------------

struct DirectCase {
    const char* name;
    Problem problem;
    Answer answer;
    Outcome outcome;
};

class JudgeDirectTest : public testing::TestWithParam<DirectCase> {};

// These answers skip ReadAnswer, so Judge has to cope with any numbers the Answer fields can hold,
// without relying on limits set by the reader.
TEST_P(JudgeDirectTest, NeverOverflowsOrDividesByZero) {
    EXPECT_EQ(OutcomeOf(Judge(GetParam().problem, GetParam().answer)), GetParam().outcome);
}

// An Answer lists whole part, numerator, denominator and unit. INT32_MAX * 6 + 5 is far beyond 32
// bits, so the comparison needs wider arithmetic to end as a plain wrong value. A zero denominator
// must be caught before any division or remainder, even where the whole part alone would be right,
// as in 90 with 0/0. Whole part and numerator are added, so 80 and 10/1 make 90.
INSTANTIATE_TEST_SUITE_P(
    Extremes, JudgeDirectTest,
    testing::Values(
        DirectCase{"RateLargest", Rate(225), Answer{INT32_MAX, 5, 6, "%"}, Outcome::WrongValue},
        DirectCase{"RateLowest", Rate(225), Answer{INT32_MIN, 0, 1, "%"}, Outcome::WrongValue},
        DirectCase{"ValueLargest", Value(" kg"), Answer{INT32_MAX, 65535, 600, "kg"},
                   Outcome::WrongValue},
        DirectCase{"BaseLargest", Base(), Answer{INT32_MAX, 65535, 1, "kg"}, Outcome::WrongValue},
        DirectCase{"BaseWholeAndNumeratorAdd", Base(), Answer{80, 10, 1, "kg"}, Outcome::Right},
        DirectCase{"ZeroDenominator", Rate(225), Answer{37, 1, 0, "%"}, Outcome::BadDenominator},
        DirectCase{"ZeroDenominatorOfBase", Base(), Answer{90, 0, 0, "kg"},
                   Outcome::BadDenominator}),
    RowName{});

// --- Texts shown after a wrong answer -------------------------------------------

struct TextsCase {
    const char* name;
    Problem problem;
    const char* correct;
    const char* type;
    const char* formula;
};

class JudgeTextsTest : public testing::TestWithParam<TextsCase> {};

TEST_P(JudgeTextsTest, NamesTheAskedQuantityAndFormula) {
    const Solution solution = Solve(GetParam().problem);
    EXPECT_EQ(solution.Value, GetParam().correct);
    EXPECT_EQ(solution.AskedQuantity, GetParam().type);
    EXPECT_EQ(solution.Formula, GetParam().formula);
}

// The formula is compared blank by blank. UnitText brings its own leading blank, which gives the
// two blanks in "6  kg", while the empty unit of the default problem leaves just one. The value in
// the rate formula follows from the problem: 200 * 6 / 600 = 2.
INSTANTIATE_TEST_SUITE_P(
    Kinds, JudgeTextsTest,
    testing::Values(
        TextsCase{"Rate", MakeProblem(ProblemKind::Prozentsatz, 200, 6, " kg"), "33 1/3",
                  "Prozentsatz?", " p = W / G * 100 ;  G = 6  kg;  W = 2  kg"},
        TextsCase{"Value", MakeProblem(ProblemKind::Prozentwert, 60, 30, " kg"), "3",
                  "Prozentwert?", " W = G * p/100 ;  G = 30  kg;  p = 10 %"},
        TextsCase{"ValueFraction", MakeProblem(ProblemKind::Prozentwert, 75, 300, " m²"), "37 1/2",
                  "Prozentwert?", " W = G * p/100 ;  G = 300  m²;  p = 12 1/2 %"},
        TextsCase{"Base", Base(), "90", "Grundwert?", " G = W * 100/p ;  W = 9  kg;  p = 10 %"},
        TextsCase{"EmptyTask", Problem{}, "0", "Prozentsatz?",
                  " p = W / G * 100 ;  G = 0 ;  W = 0 "}),
    RowName{});

// --- Anything a keyboard or a paste can produce -----------------------------------

struct AnyTextCase {
    const char* name;
    std::string text;
    std::optional<InputError> readError;  // none: it reads as an answer
};

class AnyTextTest : public testing::TestWithParam<AnyTextCase> {};

TEST_P(AnyTextTest, IsReadOrRejectedAndNeverScores) {
    const auto reading = ReadAnswer(GetParam().text);
    if (GetParam().readError) {
        // This must be an ASSERT: going on with the wrong alternative would make std::get throw
        // instead of reporting a plain failure.
        ASSERT_TRUE(std::holds_alternative<InputError>(reading));
        EXPECT_EQ(std::get<InputError>(reading), *GetParam().readError);
        return;
    }
    ASSERT_TRUE(std::holds_alternative<Answer>(reading));
    // One problem of each kind, with the answers 37 1/2 %, 37 1/2 m² and 90 kg. A new row that is
    // read as an answer must match none of them, or the first check below fails.
    for (const Problem& problem : {Rate(225), Value(" m²"), Base()}) {
        const Outcome outcome = OutcomeOf(Judge(problem, std::get<Answer>(reading)));
        EXPECT_NE(outcome, Outcome::Right);
        EXPECT_NE(outcome, Outcome::Unreadable);
    }
}

// Blanks alone count as no input, but tabs do not. Oversized whole numbers are still read and left
// for Judge, whereas an oversized numerator or denominator is refused by the reader with
// ieBadDenominator. The same code answers a decimal with too many places. The string with the NUL
// needs its explicit length of 5, since construction from the bare literal would stop at the NUL
// and drop the kg. The rows with 100000 characters check that length alone breaks nothing.
INSTANTIATE_TEST_SUITE_P(
    Inputs, AnyTextTest,
    testing::Values(
        AnyTextCase{"Empty", "", ieMissing}, AnyTextCase{"Blanks", "      ", ieMissing},
        AnyTextCase{"Tabs", "\t\t", ieZeroOrNoNumber},
        AnyTextCase{"ControlCharacters", "\x01\x02\x7f", ieZeroOrNoNumber},
        AnyTextCase{"EscapeAfterNumber", "5\x1b[2J", std::nullopt},
        AnyTextCase{"NulInUnit", std::string("5 \0kg", 5), std::nullopt},
        AnyTextCase{"InvalidUtf8", "\xff\xfe", ieZeroOrNoNumber},
        AnyTextCase{"InvalidUtf8Unit", "5 \xc3", std::nullopt},
        AnyTextCase{"HundredThousandDigits", std::string(100000, '9') + " %", std::nullopt},
        AnyTextCase{"HundredThousandCharacterUnit", "5 " + std::string(100000, 'x'), std::nullopt},
        AnyTextCase{"HundredThousandBlanksFirst", std::string(100000, ' ') + "5 %", std::nullopt},
        AnyTextCase{"HundredThousandDecimalZeros", "5," + std::string(100000, '0') + "1 %",
                    ieBadDenominator},
        AnyTextCase{"HundredThousandSlashes", "5" + std::string(100000, '/'), ieNoDenominator},
        AnyTextCase{"ArabicIndicDigits", "\u0663\u0667\u066b\u0665 \u066a", ieZeroOrNoNumber},
        AnyTextCase{"FullwidthDigits", "\uff15 %", ieZeroOrNoNumber},
        AnyTextCase{"Emoji", "\U0001F600", ieZeroOrNoNumber},
        AnyTextCase{"EmojiUnit", "5 \U0001F600", std::nullopt},
        AnyTextCase{"ThirtyDigits", "123456789012345678901234567890 %", std::nullopt},
        AnyTextCase{"ThirtyDigitDenominator", "1/123456789012345678901234567890 %",
                    ieBadDenominator},
        AnyTextCase{"ThirtyDigitNumerator", "3 123456789012345678901234567890/7 %",
                    ieBadDenominator},
        AnyTextCase{"TinyDecimal", "3,0000000000000000000000001", ieBadDenominator}),
    RowName{});

}  // namespace
}  // namespace drill
