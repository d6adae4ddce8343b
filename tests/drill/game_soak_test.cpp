#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "drill/game.h"
#include "tests/drill/check_outcome.h"
#include "tests/drill/recording_display.h"
#include "tests/drill/typed_answer.h"

namespace drill {
namespace {

using test::ExpectedLevel;
using test::ExpectedOutcome;
using test::Outcome;
using test::RecordingDisplay;

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed) : engine_(seed) {}
    int32_t Random(int32_t n) override {
        return std::uniform_int_distribution<int32_t>(0, n - 1)(engine_);
    }

private:
    std::mt19937 engine_;
};

enum class Move { Right, Wrong, Empty, Garbage, Recheck };

// Pupils of three kinds take turns, so the surplus climbs past the top level,
// sinks to nothing and wanders in between.
struct Pupil {
    std::array<int, 5> weights;  // by Move
};
constexpr std::array<Pupil, 3> Pupils{{
    {{80, 5, 5, 5, 5}},      // strong
    {{40, 15, 15, 15, 15}},  // middling
    {{5, 25, 25, 25, 20}},   // weak or playing about
}};
constexpr int TurnLength = 1000;

// Pieces of answers, real and broken, including bytes that are not UTF-8.
const std::array<std::string, 22> GarbagePieces{
    "0", "1", "3", "7",  "12", "65536", "99999999999", " ",  "  ",   ",",    ".",
    "/", "%", "E", "kg", "m²", "m^3",   "€",           "\t", "\xff", "\xc3", "ü",
};

std::string Garbage(std::mt19937& choices) {
    std::string text;
    const int pieces = std::uniform_int_distribution<int>(1, 8)(choices);
    for (int piece = 0; piece < pieces; ++piece) {
        text += GarbagePieces[std::uniform_int_distribution<std::size_t>(
            0, GarbagePieces.size() - 1)(choices)];
    }
    return text;
}

// Tasks are started whenever the soak likes, also after the game has ended:
// the counters and the level must stay true however long the game goes on.
TEST(GameSoak, HundredThousandChecksKeepCountersTrueAndLevelInRange) {
    constexpr int Checks = 100'000;
    RecordingDisplay display;
    SeededRandom random(20240607);
    std::mt19937 choices(7);
    Game game(display, random);
    game.Activate();

    int successes = 0;
    int attempts = 0;
    int emptyCount = 0;
    bool firstTry = false;
    bool sabotaged = false;
    std::array<int, 4> outcomes{};
    std::array<bool, 10> levelsSeen{};

    for (int check = 0; check < Checks; ++check) {
        const Pupil& pupil = Pupils[(check / TurnLength) % Pupils.size()];
        const auto move = static_cast<Move>(
            std::discrete_distribution<int>(pupil.weights.begin(), pupil.weights.end())(choices));

        if (move != Move::Recheck) {
            game.NewTask();
            ++attempts;
            firstTry = true;
            const Problem& problem = game.State().Problem;
            switch (move) {
                case Move::Right: display.Type(test::RightAnswer(problem)); break;
                case Move::Wrong: display.Type(test::WrongAnswer(problem)); break;
                case Move::Empty:
                    display.Type(std::uniform_int_distribution<int>(0, 1)(choices) ? "" : "   ");
                    break;
                default: display.Type(Garbage(choices)); break;
            }
        }
        const std::string typed = display.TextOf(Element::LoesungE);
        const Outcome outcome = ExpectedOutcome(game.State().Problem, typed);
        if (move == Move::Right) {
            ASSERT_EQ(outcome, Outcome::Right) << "typed " << typed;
        } else if (move == Move::Wrong) {
            ASSERT_EQ(outcome, Outcome::Wrong) << "typed " << typed;
        }
        const bool scores = outcome == Outcome::Right && firstTry;
        display.ClearLog();

        game.CheckAnswer();

        ++outcomes[static_cast<std::size_t>(outcome)];
        switch (outcome) {
            case Outcome::Missing:
                ++emptyCount;
                sabotaged = sabotaged || emptyCount >= 5;
                break;
            case Outcome::Rejected: emptyCount = 0; break;
            case Outcome::Right:
            case Outcome::Wrong: firstTry = false; break;
        }
        successes += scores ? 1 : 0;

        const DrillState& state = game.State();
        ASSERT_EQ(state.Successes, successes) << "check " << check;
        ASSERT_EQ(state.Attempts, attempts) << "check " << check;
        ASSERT_EQ(state.EmptyCount, emptyCount) << "check " << check;
        ASSERT_EQ(state.FirstTry, firstTry) << "check " << check;
        ASSERT_EQ(state.Level, ExpectedLevel(successes, attempts)) << "check " << check;
        ASSERT_GE(state.Level, 1);
        ASSERT_LE(state.Level, 9);
        levelsSeen[static_cast<std::size_t>(state.Level)] = true;
        const auto shown = std::count_if(game.Tiles().begin(), game.Tiles().end(),
                                         [](const Tile& tile) { return tile.Shown; });
        ASSERT_GE(shown, 0);
        ASSERT_LE(shown, 27);
        ASSERT_FALSE(display.Sounds().empty());
        ASSERT_EQ(display.Sounds().front(), scores ? Sound::Default : Sound::Error)
            << "check " << check;
        ASSERT_EQ(display.ColourOf(Element::TalmF).has_value(), sabotaged) << "check " << check;
        if (attempts > 0) {
            ASSERT_EQ(display.TextOf(Element::AnzahlL), std::to_string(attempts));
        }
        if (successes > 0) {
            ASSERT_EQ(display.TextOf(Element::PlusL), std::to_string(successes));
        }
    }

    // The run must have gone through every kind of check, far past 255 tasks,
    // and through every level.
    for (const int count : outcomes) {
        EXPECT_GT(count, 1000);
    }
    EXPECT_GT(attempts, 255);
    for (int level = 1; level <= 9; ++level) {
        EXPECT_TRUE(levelsSeen[static_cast<std::size_t>(level)])
            << "level " << level << " never reached";
    }
}

}  // namespace
}  // namespace drill
