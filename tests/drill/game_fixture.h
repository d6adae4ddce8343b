#pragma once

#include <gtest/gtest.h>

#include <string>

#include "drill/game.h"
#include "tests/drill/recording_display.h"
#include "tests/drill/stray_draw.h"
#include "tests/support/game_model.h"
#include "tests/support/random_sources.h"
#include "tests/support/typed_answer.h"

namespace drill::test {

// Every task the fixture starts asks about 1 % of 300 kg (3 kg); only the
// kind varies.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override { game.Activate(); }
    void TearDown() override { EXPECT_EQ(random.Remaining(), 0u) << "scripted draws left unused"; }

    const DrillState& State() const { return game.State(); }
    int Shown() const { return test::CountShown(game.Tiles()); }

    void StartTask(ProblemKind kind = ProblemKind::Prozentsatz) {
        if (State().Attempts == 0) {
            random.Append(test::DecorationDraws());
        }
        random.Append(test::SimpleTaskDraws(State().Level, kind));
        game.NewTask();
    }

    CheckOutcome Check(const std::string& typed) {
        display.Type(typed);
        return game.CheckAnswer();
    }

    // A check of the unchanged box, as the Enter key in the read-only box does.
    CheckOutcome Recheck() { return game.CheckAnswer(); }

    // A correct first-try answer takes the first shown tile, if there is one.
    CheckOutcome AnswerRight() {
        if (Shown() > 0) {
            random.Append(test::TakeTileDraw(Shown()));
        }
        return Check(test::RightAnswer(State().Problem));
    }

    CheckOutcome AnswerWrong() { return Check(test::WrongAnswer(State().Problem)); }

    void PlayRightTasks(int count) {
        for (int task = 0; task < count; ++task) {
            StartTask();
            AnswerRight();
        }
    }

    RecordingDisplay display;
    ScriptedRandom random{test::FailOnStrayDraw};
    Game game{display, random};
};

}  // namespace drill::test
