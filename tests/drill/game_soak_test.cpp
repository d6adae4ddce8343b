/*
 * Plays one long game with randomly chosen moves and holds it, after each check, against a model
 * that keeps its own books. A round picks a move, starts a task and types an answer unless the
 * move is a re-check, and works out the expected outcome from the text in the box before the game
 * judges it. The model then takes that outcome, and its counters, tiles and flags are compared
 * with the game's state, its report and the recording display. Game, model and display carry over
 * from round to round, so the first disagreement stops the run.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "drill/game.h"
#include "tests/drill/recording_display.h"
#include "tests/support/game_model.h"
#include "tests/support/random_sources.h"
#include "tests/support/typed_answer.h"

namespace drill {
namespace {

using test::GameModel;
using test::Outcome;
using test::RecordingDisplay;

// The order is that of Pupil::weights: the distribution yields an index from 0 to 4 that is cast
// to Move. A new move needs a weight in the same place for each pupil.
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
// 100,000 checks make 100 turns: 34 for the strong pupil and 33 for each of the others.
constexpr int TurnLength = 1000;

// What a check reports must be what it showed: the hint, and the correction,
// asked quantity and formula exactly when they came up.
::testing::AssertionResult ReportAgrees(const CheckOutcome& report, const RecordingDisplay& display,
                                        Outcome outcome, bool scores) {
    const bool rejected = outcome == Outcome::Missing || outcome == Outcome::Rejected;
    if (report.Error.has_value() != rejected) {
        return ::testing::AssertionFailure()
               << "input error reported: " << report.Error.has_value();
    }
    if (!rejected && report.Correct != (outcome == Outcome::Right)) {
        return ::testing::AssertionFailure() << "judged right: " << report.Correct;
    }
    // The re-check of a right answer is still judged right, so Correct alone does not mean a
    // score; FirstTry has to be set as well.
    if ((!rejected && report.Correct && report.FirstTry) != scores) {
        return ::testing::AssertionFailure() << "a right first try, reported, is what scores";
    }
    if (report.Hint != display.TextOf(Element::HintL)) {
        return ::testing::AssertionFailure() << "hint " << report.Hint;
    }
    // A right answer that does not score is corrected like a wrong one; only input errors and
    // scores go without.
    const bool corrected = !rejected && !scores;
    // Where no correction is due, only the report is looked at: a new task hides the label but
    // does not clear it, so the text of an earlier correction may still be there.
    if ((corrected && (!display.Visible(Element::KorrekturL).value_or(false) ||
                       report.Correction != display.TextOf(Element::KorrekturL) ||
                       report.AskedQuantity != display.TextOf(Element::TypL) ||
                       report.Formula != display.TextOf(Element::FormelL))) ||
        (!corrected && !report.Correction.empty())) {
        return ::testing::AssertionFailure() << "correction " << report.Correction;
    }
    if (report.UncoveredTile.has_value() && !scores) {
        return ::testing::AssertionFailure() << "a tile uncovered without a score";
    }
    if (report.CoveredTile.has_value() && scores) {
        return ::testing::AssertionFailure() << "a tile covered by a score";
    }
    const std::vector<int> changed = display.ChangedTiles();
    // Having no tile is valid both ways: a score may find the mosaic empty, a failure may find it
    // full. Then nothing may have been redrawn.
    const std::optional<int> tile = scores ? report.UncoveredTile : report.CoveredTile;
    if (changed != (tile ? std::vector<int>{*tile} : std::vector<int>{})) {
        return ::testing::AssertionFailure() << "reported tile differs from the one drawn";
    }
    return ::testing::AssertionSuccess();
}

// Tasks are started whenever the soak likes, also after the game has ended:
// the counters and the level must stay true however long the game goes on.
TEST(GameSoak, HundredThousandChecksKeepCountersTrueAndLevelInRange) {
    constexpr int Checks = 100'000;
    RecordingDisplay display;
    test::SeededRandom random(20240607);
    // The moves and typed texts have a generator of their own, so the number of draws the game
    // takes does not shift them.
    std::mt19937 choices(7);
    Game game(display, random);
    game.Activate();

    GameModel model;
    std::array<int, 4> outcomes{};
    // Indexed by the level itself, 1 to 9; slot 0 is not looked at.
    std::array<bool, 10> levelsSeen{};

    for (int check = 0; check < Checks; ++check) {
        const Pupil& pupil = Pupils[(check / TurnLength) % Pupils.size()];
        const auto move = static_cast<Move>(
            std::discrete_distribution<int>(pupil.weights.begin(), pupil.weights.end())(choices));

        if (move != Move::Recheck) {
            const TaskSet task = game.NewTask();
            ASSERT_EQ(task.Question, display.TextOf(Element::AufgabeL));
            ASSERT_EQ(task.Kind, game.State().Problem.Kind);
            model.TaskStarted();
            const Problem& problem = game.State().Problem;
            switch (move) {
                case Move::Right: display.Type(test::RightAnswer(problem, choices)); break;
                case Move::Wrong: display.Type(test::WrongAnswer(problem, choices)); break;
                case Move::Empty: display.Type(test::EmptyAnswer(choices)); break;
                default: display.Type(test::GarbageAnswer(choices, true)); break;
            }
        }
        // A re-check takes what the last round left in the box. It can also be the very first
        // move, before any task was started.
        const std::string typed = display.TextOf(Element::LoesungE);
        const Outcome outcome = test::ExpectedOutcome(game.State().Problem, typed);
        if (move == Move::Right) {
            ASSERT_EQ(outcome, Outcome::Right) << "typed " << typed;
        } else if (move == Move::Wrong) {
            ASSERT_EQ(outcome, Outcome::Wrong) << "typed " << typed;
        }
        // Only the calls of the check itself may count for the sounds and changed tiles below; the
        // texts and visibilities shown so far outlast the clearing.
        display.ClearLog();
        const int levelBefore = game.State().Level;
        // Taken before the model moves on, because the end is reported only by the check that
        // brings it about, while Ended stays set.
        const bool endedBefore = model.Ended;

        const CheckOutcome report = game.CheckAnswer();

        ++outcomes[static_cast<std::size_t>(outcome)];
        const bool scores = model.Checked(outcome);
        const DrillState& state = game.State();
        ASSERT_EQ(model.Disagreement(state), "") << "check " << check;
        ASSERT_TRUE(ReportAgrees(report, display, outcome, scores)) << "check " << check;
        ASSERT_EQ(report.LevelBefore, levelBefore) << "check " << check;
        ASSERT_EQ(report.LevelAfter, state.Level) << "check " << check;
        ASSERT_EQ(report.GameEnded, model.Ended && !endedBefore) << "check " << check;
        ASSERT_EQ(state.Ended, model.Ended) << "check " << check;
        levelsSeen[static_cast<std::size_t>(state.Level)] = true;
        ASSERT_EQ(model.CheckTiles(game.Tiles()), "") << "check " << check;
        ASSERT_EQ(display.Visible(Element::SchlussP).value_or(false), model.Ended)
            << "check " << check;
        ASSERT_FALSE(display.Sounds().empty());
        // Only the first sound tells how the check went: when the game ends, a Default sound
        // follows, even after an Error.
        ASSERT_EQ(display.Sounds().front(), scores ? Sound::Default : Sound::Error)
            << "check " << check;
        ASSERT_EQ(display.ColourOf(Element::TalmF).has_value(), model.Sabotaged)
            << "check " << check;
        // The label is first written by a new task, so there is nothing to compare while re-checks
        // come before the first one.
        if (model.Attempts > 0) {
            ASSERT_EQ(display.TextOf(Element::AnzahlL), std::to_string(model.Attempts));
        }
        if (model.Successes > 0) {
            ASSERT_EQ(display.TextOf(Element::PlusL), std::to_string(model.Successes));
        }
    }

    // The run must have gone through every kind of check, far past 255 tasks,
    // and through every level.
    for (const int count : outcomes) {
        // The weights leave ample room: wrong and empty moves come to about 34 · 50 + 33 · 150 +
        // 33 · 250 = 14,900 each.
        EXPECT_GT(count, 1000);
    }
    EXPECT_GT(model.Attempts, 255);
    for (int level = 1; level <= 9; ++level) {
        EXPECT_TRUE(levelsSeen[static_cast<std::size_t>(level)])
            << "level " << level << " never reached";
    }
}

}  // namespace
}  // namespace drill
