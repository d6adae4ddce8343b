// Properties of many generated tasks at every level, and of the answers a pupil
// would type for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "drill/answer.h"
#include "drill/judge.h"
#include "drill/numbers.h"
#include "drill/problem.h"
#include "tests/drill/row_name.h"
#include "tests/support/invariants.h"
#include "tests/support/random_sources.h"
#include "tests/support/typed_answer.h"

namespace drill {
namespace {

using test::AskedQuantity;
using test::NumberSpellings;
using test::SeededRandom;

// Must be large enough for each allowed rate to turn up. At level 8, index 0 comes only from the
// uniform draw, with a chance of 1/3 * 1/48 = 1/144, so about 14 times in 2000 tasks; far fewer
// tasks could miss it.
constexpr int TasksPerLevel = 2000;

Problem DrawTaskOfKind(ProblemKind kind, int level, RandomSource& random) {
    Problem problem;
    problem.Kind = kind;
    // The numbers come before the question, because the unit depends on G and the text on all of
    // them.
    GenerateNumbers(problem, level, random);
    AskQuestion(problem, random);
    return problem;
}

Problem DrawTask(int level, RandomSource& random) {
    // The kind is drawn first, as the argument is evaluated before DrawTaskOfKind makes its own
    // draws.
    return DrawTaskOfKind(static_cast<ProblemKind>(random.Random(3)), level, random);
}

// The units allowed for a base, written out here so that the test does not depend on the lists it
// checks. Both limits are inclusive, and the leading blank matches UnitText.
std::vector<std::string> UnitsFor(int32_t g) {
    if (g <= 2000) return {" g", " kg", " t", " km", " m", " m²", " m³", " hl", " €"};
    if (g <= 10000) return {" t", " km", " m", " m²", " hl", " €"};
    return {" t", " €", " SFr"};
}

// Rebuilds each wording the task's kind allows, down to the doubled blanks. P6 = 60, W600 = 5400
// and G = 90 become 10, 9 and 90. The numbers go through FormatMixed, so its own correctness has
// to be tested elsewhere.
std::vector<std::string> Wordings(const Problem& problem) {
    const std::string p = FormatMixed(problem.P6, 6);
    const std::string w = FormatMixed(problem.W600, 600);
    const std::string g = FormatMixed(problem.G, 1);
    const std::string& u = problem.UnitText;
    switch (problem.Kind) {
        case ProblemKind::Prozentsatz:
            return {"Wie viel Prozent sind " + w + u + " von  " + g + u + " ?",
                    "Wie viel Prozent von " + g + u + " sind  " + w + u + " ?",
                    w + u + " von " + g + u + " sind ... % :"};
        case ProblemKind::Prozentwert:
            return {"Wie viel sind " + p + " % von  " + g + u + " ?",
                    p + " % von  " + g + u + " sind ... :"};
        case ProblemKind::Grundwert: break;
    }
    return {"Von wie viel" + u + " sind  " + w + u + "  " + p + " % ?",
            "Von wie viel" + u + " sind  " + p + " %  " + w + u + " ?",
            w + u + " sind  " + p + " % von ... :"};
}

Verdict ReadAndJudge(const Problem& problem, const std::string& text) {
    const auto reading = ReadAnswer(text);
    if (const auto* error = std::get_if<InputError>(&reading)) {
        // Carries a reading error in the same form as a judge's error, so callers check one
        // Verdict. Judge runs only on text that was read.
        Verdict verdict;
        verdict.Error = *error;
        return verdict;
    }
    return Judge(problem, std::get<Answer>(reading));
}

struct LevelCase {
    const char* name;
    int level;
};

class TaskPropertiesTest : public testing::TestWithParam<LevelCase> {
protected:
    // A fixed seed per level, 20243 for level 3, makes failures repeatable. GoogleTest builds a
    // new fixture for each test, so both tests below walk through the same tasks.
    SeededRandom random_{static_cast<uint32_t>(20240 + GetParam().level)};
};

TEST_P(TaskPropertiesTest, TasksKeepTheirInvariants) {
    const int level = GetParam().level;
    const std::set<int32_t> allowed = test::RatesDrawnAt(level);
    std::set<int32_t> seen;
    for (int i = 0; i < TasksPerLevel; ++i) {
        const Problem problem = DrawTask(level, random_);
        SCOPED_TRACE(problem.QuestionText);
        // The rule checkers return an empty string when nothing is broken, otherwise text that
        // shows up in the failure.
        EXPECT_EQ(test::BrokenTaskRule(problem), "");
        EXPECT_TRUE(allowed.contains(problem.P6)) << problem.P6;
        seen.insert(problem.P6);
        const auto units = UnitsFor(problem.G);
        EXPECT_NE(std::find(units.begin(), units.end(), problem.UnitText), units.end())
            << problem.UnitText << " for G = " << problem.G;
        const auto wordings = Wordings(problem);
        EXPECT_NE(std::find(wordings.begin(), wordings.end(), problem.QuestionText),
                  wordings.end());
    }
    // The upper pull reaches the first entry of the next level, so every
    // allowed rate turns up.
    EXPECT_EQ(seen, allowed);
}

TEST_P(TaskPropertiesTest, TypedAnswersAreJudgedExactly) {
    for (int i = 0; i < TasksPerLevel; ++i) {
        const Problem problem = DrawTask(GetParam().level, random_);
        SCOPED_TRACE(problem.QuestionText);
        const test::Quantity asked = test::AskedQuantity(problem);
        // Each spelling of the number meets each spelling of the unit in three layouts: one blank
        // between them, none, and extra blanks around and between.
        for (const std::string& number : NumberSpellings(asked)) {
            for (const std::string& unitSpelling : test::UnitSpellings(problem)) {
                for (const std::string& text : {number + " " + unitSpelling, number + unitSpelling,
                                                "  " + number + "   " + unitSpelling + "  "}) {
                    const Verdict verdict = ReadAndJudge(problem, text);
                    EXPECT_FALSE(verdict.Error.has_value()) << text;
                    EXPECT_TRUE(verdict.Correct) << text;
                }
            }
        }
        const std::string oneMore = test::WrongAnswer(problem);
        const Verdict verdict = ReadAndJudge(problem, oneMore);
        // The wrong answer must be readable, so that it fails for its quantity and not for its
        // form.
        EXPECT_FALSE(verdict.Error.has_value()) << oneMore;
        EXPECT_FALSE(verdict.Correct) << oneMore;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, TaskPropertiesTest,
                         testing::Values(LevelCase{"Level1", 1}, LevelCase{"Level2", 2},
                                         LevelCase{"Level3", 3}, LevelCase{"Level4", 4},
                                         LevelCase{"Level5", 5}, LevelCase{"Level6", 6},
                                         LevelCase{"Level7", 7}, LevelCase{"Level8", 8}),
                         RowName{});

// Texts stitched from the pieces that trouble a reader: every one is read or
// rejected, and the judge raises only its own two codes.
TEST(AnyTextProperty, PiecesInAnyOrderNeverBreakReaderOrJudge) {
    const std::vector<std::string> pieces{
        "0",  "1",    "7",    "65535",  "65536",      "99999999999", " ", ",",
        ".",  "/",    "%",    "E",      "m",          "²",           "^", "2",
        "\t", "\xff", "\xc2", "\u0665", "\U0001F600", "kg",          "€"};
    SeededRandom random(7);
    // One task of each kind; a braced list is evaluated left to right, so the draws keep a fixed
    // order.
    const Problem problems[] = {DrawTaskOfKind(ProblemKind::Prozentsatz, 4, random),
                                DrawTaskOfKind(ProblemKind::Prozentwert, 4, random),
                                DrawTaskOfKind(ProblemKind::Grundwert, 4, random)};
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        // Gives 0 to 11 pieces, so the empty text occurs too.
        const int length = random.Random(12);
        for (int j = 0; j < length; ++j) {
            text += pieces[static_cast<size_t>(random.Random(static_cast<int32_t>(pieces.size())))];
        }
        const auto reading = ReadAnswer(text);
        const auto* answer = std::get_if<Answer>(&reading);
        // A rejected text is a valid outcome here; it only has to come back from the reader as an
        // error.
        if (answer == nullptr) {
            continue;
        }
        EXPECT_EQ(test::BrokenAnswerRule(*answer), "") << text;
        for (const Problem& problem : problems) {
            EXPECT_EQ(test::BrokenVerdictRule(Judge(problem, *answer)), "") << text;
        }
    }
}

}  // namespace
}  // namespace drill
