/*
 * Turns two calls, one that sets a task and one that checks its answer, into counter changes and
 * orders to the display, whose text box also supplies the answer. Both work on `state_`: `NewTask`
 * stores the problem there, and `CheckAnswer` judges against it and updates the score. `assigned_`
 * picks the mode. When it is set, tasks and level come from a fixed list and tiles go by share;
 * otherwise problems are drawn, the level follows the score and failures put tiles back.
 * `PlayTasks` belongs before the first `NewTask`.
 */
#include "drill/game.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "drill/judge.h"

namespace drill {

namespace {

constexpr const char* InputHint = Marked(
    "Hint",
    "Eingabe mit Dezimalkomma oder Leertaste und schrägem Bruchstrich: z.B. 3,25 entspricht 3 1/4  "
    "- [Einheit bzw. % mit eingeben, E = €]");
constexpr const char* RightHint = Marked("Hint", "Jawohl, diese Lösung ist richtig!");
constexpr const char* WrongHint = Marked("Hint", "Das ist leider die falsche Zahl!");
constexpr const char* CheatHint = Marked("Hint", "Das ist gemogelt!");
constexpr const char* SabotageHint = Marked("Hint", "Eingabe-Sabotage");
// `%1` takes the level's number through `Fill`.
constexpr const char* AssignmentLevel = Marked("Level", "Spielstärke: %1");
constexpr const char* AssignmentEnd = Marked("Window", "Die Übung ist zu Ende!");

constexpr int SabotageEmptyCount = 5;

}  // namespace

std::string LevelTitle(int level, const Language& language) {
    if (level >= TopLevel) return language.Say("Level", "Der Computer kocht!");
    if (level > LowestLevel)
        return Fill(language.Say("Level", AssignmentLevel), {std::to_string(level)});
    return language.Say("Level", "oder: Der Kampf mit den Prozenten!");
}

// Display, random source and language are kept as references, so they must outlive the game.
Game::Game(Display& display, RandomSource& random, const Language& language)
    : display_(display), random_(random), language_(language), mosaic_(display, random) {}

// An empty list leaves the free game in place. The covering tiles are counted here, before any is
// taken away, because `UncoverInStep` measures its progress from that number. The level is read
// back from `assigned_`, which has clamped it to the valid range.
void Game::PlayTasks(std::vector<Problem> tasks, int level) {
    if (tasks.empty()) return;
    assigned_.emplace(std::move(tasks), level);
    coveringAtStart_ = mosaic_.CountShownTiles();
    state_.Level = assigned_->Level();
    // Every level is named by its number here: the free game's words for the
    // lowest and the top level speak of a contest the assignment is not.
    display_.SetText(Element::Titel2L,
                     Fill(language_.Say("Level", AssignmentLevel), {std::to_string(state_.Level)}));
}

void Game::ShowAssignmentEnd() {
    if (!assignmentDone_) return;
    display_.SetText(Element::SchlussxL, language_.Say("Window", AssignmentEnd));
    display_.SetVisible(Element::SchlussP, true);
    display_.Play(Sound::Default);
}

// With `FirstTry` false, a check made before any task cannot score. Called while a task is open,
// this would cost that task its first try.
void Game::Activate() { state_.FirstTry = false; }

Problem Game::NextProblem() {
    if (!assigned_) return DrawProblem(state_.Level, AllKinds, random_);
    // Attempts counts the tasks started, this one included.
    return assigned_->Task(state_.Attempts);
}

TaskSet Game::NewTask() {
    // Tested before the counter goes up below, so the tiles are decorated for the first task only.
    if (state_.Attempts == 0) {
        mosaic_.DecorateTiles();
    }
    display_.SetVisible(Element::DokuM, false);
    display_.SetVisible(Element::WidmungM, false);
    display_.SetColour(Element::HintL, Colour::Blue);
    // Must come before `NextProblem`: `Task` clamps 0 to 1, so with a late increment an assignment
    // would ask its first task twice and never reach its last.
    ++state_.Attempts;
    display_.SetText(Element::AnzahlL, std::to_string(state_.Attempts));
    display_.SetVisible(Element::KorrekturL, false);
    display_.SetVisible(Element::TypL, false);
    display_.SetVisible(Element::FormelL, false);
    display_.SetReadOnly(Element::LoesungE, false);
    display_.SetText(Element::LoesungE, "");
    display_.SetEnabled(Element::CheckB, true);
    display_.SetEnabled(Element::newB, false);
    display_.SetVisible(Element::EingabeL, true);
    state_.FirstTry = true;
    display_.SetText(Element::HintL, language_.Say("Hint", InputHint));

    // A game at the top level has ended, so no task is asked there; should one
    // be started anyway, the generator draws from the top of the table.
    const Problem& problem = state_.Problem = NextProblem();
    const std::string question = Question(problem, language_);
    display_.SetText(Element::AufgabeL, question);
    display_.Focus(Element::LoesungE);
    if (!assigned_) return {problem.Kind, question};
    return {problem.Kind, question, state_.Attempts, assigned_->Count()};
}

CheckOutcome Game::CheckAnswer() {
    // The work is done and handed in; the box under the final panel checks no more.
    if (assignmentDone_) {
        CheckOutcome ignored;
        ignored.Ignored = true;
        return ignored;
    }
    CheckOutcome outcome = Check();
    // Runs after `Check`, which enables `newB` again; the other way round, a new task could be
    // started after the last one. It runs whatever the check found, so a wrong or unreadable
    // answer to the last task ends the assignment too.
    EndAssignmentAfterItsLastTask(outcome);
    return outcome;
}

CheckOutcome Game::Check() {
    CheckOutcome outcome;
    outcome.FirstTry = state_.FirstTry;
    outcome.LevelBefore = state_.Level;
    display_.SetReadOnly(Element::LoesungE, true);
    display_.SetEnabled(Element::newB, true);
    display_.Focus(Element::newB);
    display_.SetVisible(Element::EingabeL, false);
    display_.SetEnabled(Element::CheckB, false);

    outcome.Typed = display_.Text(Element::LoesungE);
    const auto read = ReadAnswer(outcome.Typed);
    Problem& problem = state_.Problem;
    // Trimmed in the stored problem itself, so that `Judge` and `Solve` below work with the same
    // unit.
    problem.ExpectedUnit = TrimUnit(problem.ExpectedUnit);
    if (const auto* error = std::get_if<InputError>(&read)) {
        ReportInputError(*error, outcome);
        return outcome;
    }

    outcome.Reading = std::get<Answer>(read);
    const Verdict verdict = Judge(problem, *outcome.Reading);
    if (verdict.Error) {
        ReportInputError(*verdict.Error, outcome);
        return outcome;
    }

    outcome.Correct = verdict.Correct;
    // A right number on a later check takes the other branch: `Correct` stays true, but the hint
    // is `CheatHint` and no success is counted.
    if (verdict.Correct && state_.FirstTry) {
        outcome.Hint = language_.Say("Hint", RightHint);
        display_.SetText(Element::HintL, outcome.Hint);
        // Raised before the tiles and the level are worked out, since both are derived from it.
        ++state_.Successes;
        display_.Play(Sound::Default);
        if (assigned_) {
            UncoverInStep(outcome);
        } else {
            outcome.UncoveredTile = mosaic_.ChangeTile(uncover);
            if (!outcome.UncoveredTile) {
                ShowGameEnd(outcome);
            }
        }
        display_.SetText(Element::PlusL, std::to_string(state_.Successes));
        UpdateLevel(outcome);
    } else {
        Solution solution = Solve(problem, language_);
        outcome.Correction = std::move(solution.Correction);
        outcome.AskedQuantity = std::move(solution.AskedQuantity);
        outcome.Formula = std::move(solution.Formula);
        outcome.Hint = language_.Say("Hint", state_.FirstTry ? WrongHint : CheatHint);
        display_.Play(Sound::Error);
        display_.SetText(Element::KorrekturL, outcome.Correction);
        display_.SetVisible(Element::KorrekturL, true);
        display_.SetText(Element::TypL, outcome.AskedQuantity);
        display_.SetVisible(Element::TypL, true);
        display_.SetVisible(Element::FormelL, true);
        display_.SetText(Element::HintL, outcome.Hint);
        display_.SetText(Element::FormelL, outcome.Formula);
        CoverATile(outcome);
        UpdateLevel(outcome);
    }
    state_.FirstTry = false;
    return outcome;
}

// One draw picks where the answer's share of the photo opens; the rest of the
// share lies next to it.
void Game::UncoverInStep(CheckOutcome& outcome) {
    // What is due is the total share minus what is already gone, so tiles lost to rounding are
    // made up later. With 100 covering tiles and 8 tasks, the first right answer takes 12 and the
    // second 13, which makes 25. With more tasks than tiles the share can be 0, and
    // `UncoveredTile` stays empty without ending anything.
    const int uncovered = coveringAtStart_ - mosaic_.CountShownTiles();
    int due = assigned_->TilesUncovered(state_.Successes, coveringAtStart_) - uncovered;
    if (due <= 0) return;
    outcome.UncoveredTile = mosaic_.ChangeTile(uncover);
    for (int last = outcome.UncoveredTile.value_or(0); --due > 0;)
        last = mosaic_.UncoverAfter(last).value_or(last);
}

void Game::EndAssignmentAfterItsLastTask(CheckOutcome& outcome) {
    if (!assigned_ || !assigned_->IsLast(state_.Attempts)) return;
    assignmentDone_ = true;
    outcome.AssignmentDone = true;
    // Done, as a won game is: the record and the hand-in say so.
    state_.Ended = true;
    display_.SetEnabled(Element::newB, false);
}

void Game::ReportInputError(InputError error, CheckOutcome& outcome) {
    outcome.Error = error;
    display_.SetColour(Element::HintL, Colour::Red);
    if (error != ieMissing) {
        state_.EmptyCount = 0;
    }
    // The counter rises only for a missing answer, as `&&` stops at any other error. Right answers
    // and new tasks do not reset it, so the empty ones need not follow each other directly; from
    // the fifth on, each gets the sabotage hint.
    const bool sabotage = error == ieMissing && ++state_.EmptyCount >= SabotageEmptyCount;
    outcome.Hint = sabotage ? language_.Say("Hint", SabotageHint)
                            : InputErrorText(error, state_.Problem.Kind, language_);
    display_.SetText(Element::HintL, outcome.Hint);
    if (sabotage) {
        display_.SetColour(Element::TalmF, Colour::Red);
    }
    display_.Play(Sound::Error);
    CoverATile(outcome);
    UpdateLevel(outcome);
}

// An assignment's photo follows the right answers alone.
void Game::CoverATile(CheckOutcome& outcome) {
    if (assigned_) return;
    outcome.CoveredTile = mosaic_.ChangeTile(cover);
}

// In a free game a task solved at the first try adds 1 to the surplus and a failed one takes 1
// away, so the level can fall again. With 8 successes in 10 tasks the surplus is 16 - 10 = 6 and
// the level 6 / 3 = 2; with 7 it is 4, which stays at the lowest level.
void Game::UpdateLevel(CheckOutcome& outcome) {
    if (assigned_) {
        outcome.LevelAfter = state_.Level;
        return;
    }
    // Successes minus failures, in a width that cannot overflow for any int
    // counters.
    const int64_t surplus = std::max<int64_t>(0, 2 * int64_t{state_.Successes} - state_.Attempts);
    // The level stops at the top even if tasks go on after the game has ended.
    state_.Level =
        surplus <= 5 ? LowestLevel : static_cast<int>(std::min<int64_t>(surplus / 3, TopLevel));

    outcome.LevelAfter = state_.Level;
    display_.SetText(Element::Titel2L, LevelTitle(state_.Level, language_));
    if (state_.Level == TopLevel) {
        ShowGameEnd(outcome);
    }
}

// One check can come here twice, once for the mosaic and once for the top level; `Ended` makes
// sure that `GameEnded` is reported only for the check that ended the game. `newB` is disabled
// here because `Check` has just enabled it.
void Game::ShowGameEnd(CheckOutcome& outcome) {
    if (!state_.Ended) {
        outcome.GameEnded = true;
        state_.Ended = true;
    }
    display_.SetEnabled(Element::newB, false);
    display_.SetVisible(Element::SchlussP, true);
    display_.Play(Sound::Default);
}

}  // namespace drill
