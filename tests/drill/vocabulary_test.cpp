// The codes files store for the game's kinds: once written, a code is read by
// every later version, so each must stay exactly as it is and stand for one
// thing only.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "drill/vocabulary.h"

namespace drill {
namespace {

TEST(Vocabulary, KindCodesNeverChange) {
    EXPECT_EQ(KindCode(ProblemKind::Prozentsatz), "p");
    EXPECT_EQ(KindCode(ProblemKind::Prozentwert), "W");
    EXPECT_EQ(KindCode(ProblemKind::Grundwert), "G");
}

TEST(Vocabulary, MistakeCodesNeverChange) {
    EXPECT_EQ(MistakeCode(Mistake::Right), "right");
    EXPECT_EQ(MistakeCode(Mistake::FactorHundred), "x100");
    EXPECT_EQ(MistakeCode(Mistake::GivenValue), "given");
    EXPECT_EQ(MistakeCode(Mistake::WrongFormula), "formula");
    EXPECT_EQ(MistakeCode(Mistake::Rounded), "rounded");
    EXPECT_EQ(MistakeCode(Mistake::Other), "other");
    EXPECT_EQ(MistakeCode(Mistake::Unreadable), "unreadable");
}

TEST(Vocabulary, InputErrorCodesNeverChange) {
    EXPECT_EQ(InputErrorCode(ieMissing), "missing");
    EXPECT_EQ(InputErrorCode(ieZeroOrNoNumber), "no-number");
    EXPECT_EQ(InputErrorCode(ieNoDenominator), "no-denominator");
    EXPECT_EQ(InputErrorCode(ieLooseNumbers), "loose-numbers");
    EXPECT_EQ(InputErrorCode(ieWrongUnit), "wrong-unit");
    EXPECT_EQ(InputErrorCode(ieBadDenominator), "bad-denominator");
    EXPECT_EQ(InputErrorCode(ieZeroDenominator), "zero-denominator");
}

// A code read back names what was written, and nothing else reads as a code.
TEST(Vocabulary, EveryCodeReadsBackAsWhatItStandsFor) {
    std::set<std::string_view> codes;
    for (const KindWords& words : KindVocabulary) {
        EXPECT_EQ(KindOfCode(words.Code), words.Kind);
        EXPECT_TRUE(codes.insert(words.Code).second) << words.Code;
    }
    for (const MistakeWords& words : MistakeVocabulary) {
        EXPECT_EQ(MistakeOfCode(words.Code), words.Kind);
        EXPECT_TRUE(codes.insert(words.Code).second) << words.Code;
    }
    for (const InputErrorWords& words : InputErrorVocabulary) {
        EXPECT_EQ(InputErrorOfCode(words.Code), words.Error);
        EXPECT_TRUE(codes.insert(words.Code).second) << words.Code;
    }
    // Codes are exact: a display word, another case or a blank is no code.
    for (const char* foreign : {"Prozentsatz", "P", " p", "w", "Faktor 100", "X100", "", "1"}) {
        EXPECT_EQ(KindOfCode(foreign), std::nullopt) << foreign;
        EXPECT_EQ(MistakeOfCode(foreign), std::nullopt) << foreign;
        EXPECT_EQ(InputErrorOfCode(foreign), std::nullopt) << foreign;
    }
}

TEST(Vocabulary, TheWrongAnswerKindsAreEveryMistakeButRight) {
    std::set<Mistake> listed(WrongAnswerKinds.begin(), WrongAnswerKinds.end());
    EXPECT_EQ(listed.size(), WrongAnswerKinds.size()) << "a kind listed twice";
    for (const MistakeWords& words : MistakeVocabulary)
        EXPECT_EQ(listed.count(words.Kind), words.Kind == Mistake::Right ? 0u : 1u) << words.Code;
    EXPECT_EQ(MistakeName(Mistake::Unreadable), "Eingabe nicht lesbar");
}

}  // namespace
}  // namespace drill
