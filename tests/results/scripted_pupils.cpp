#include "tests/results/scripted_pupils.h"

#include <algorithm>
#include <ctime>
#include <random>

#include "tests/support/random_sources.h"
#include "tests/support/typed_answer.h"

namespace results::test {
namespace {

// Holds only what the drill reads back: the typed answer.
class TypingDisplay final : public drill::Display {
public:
    void Type(std::string text) { typed_ = std::move(text); }
    void SetText(drill::Element element, const std::string& text) override {
        if (element == drill::Element::LoesungE) typed_ = text;
    }
    std::string Text(drill::Element element) const override {
        return element == drill::Element::LoesungE ? typed_ : std::string();
    }
    void SetVisible(drill::Element, bool) override {}
    void SetColour(drill::Element, drill::Colour) override {}
    void SetEnabled(drill::Element, bool) override {}
    void SetReadOnly(drill::Element, bool) override {}
    void Focus(drill::Element) override {}
    void Play(drill::Sound) override {}
    void TileChanged(int) override {}

private:
    std::string typed_;
};

enum class Reply { Right, Wrong, Unreadable };

Reply DrawReply(std::mt19937& choices) {
    const int draw = static_cast<int>(choices() % 20);
    if (draw < 13) return Reply::Right;
    if (draw < 18) return Reply::Wrong;
    return Reply::Unreadable;
}

std::string Typed(Reply reply, const drill::Problem& task, std::mt19937& choices) {
    switch (reply) {
        case Reply::Right: return drill::test::RightAnswer(task, choices);
        case Reply::Wrong: return drill::test::WrongAnswer(task, choices);
        case Reply::Unreadable: return drill::test::EmptyAnswer(choices);
    }
    return {};
}

// The kind of mistake the record names, drawn for the fixture's wrong
// answers so that every kind occurs.
std::string MistakeWord(const drill::CheckOutcome& outcome, std::mt19937& choices) {
    if (outcome.Error) return {};
    if (outcome.Correct) return std::string(RightWord);
    const std::vector<Mistake> judged(AllMistakes.begin(), AllMistakes.end() - 1);
    return std::string(MistakeName(judged[choices() % judged.size()]));
}

PlayedGame PlayOne(const ScriptedPupil& pupil, int64_t startedAt, std::mt19937& choices,
                   drill::RandomSource& random) {
    TypingDisplay display;
    drill::Game game(display, random);
    game.Activate();
    PlayedGame played;
    played.StartedAt = startedAt;
    int64_t now = startedAt;
    for (int task = 0; task < pupil.Tasks && !game.State().Ended; ++task) {
        game.NewTask();
        // A few checks per task: a wrong or unreadable answer is often
        // followed by another try.
        for (int check = 0; check < 3; ++check) {
            const Reply reply = DrawReply(choices);
            const drill::Problem asked = game.State().Problem;
            display.Type(Typed(reply, asked, choices));
            PlayedCheck done{asked,
                             display.Text(drill::Element::LoesungE),
                             game.CheckAnswer(),
                             {},
                             1.0 + static_cast<double>(choices() % 600) / 10.0};
            now += static_cast<int64_t>(done.Seconds) + 1;
            done.CheckedAt = now;
            done.Mistake = MistakeWord(done.Outcome, choices);
            played.LevelReached = std::max(played.LevelReached, done.Outcome.LevelAfter);
            played.Checks.push_back(std::move(done));
            if (reply == Reply::Right || game.State().Ended || choices() % 2 == 0) break;
        }
    }
    played.Final = game.State();
    played.EndedAt = now + 10;
    return played;
}

}  // namespace

std::vector<PlayedGame> Play(const ScriptedPupil& pupil) {
    std::mt19937 choices(pupil.Seed);
    drill::test::SeededRandom random(pupil.Seed * 7919u + 1u);
    std::vector<PlayedGame> games;
    int64_t start = pupil.FirstStart;
    for (int game = 0; game < pupil.Games; ++game) {
        games.push_back(PlayOne(pupil, start, choices, random));
        start += 86'400 + static_cast<int64_t>(choices() % 3600);
    }
    return games;
}

PupilFigures ExpectedFigures(const std::string& login, const std::vector<PlayedGame>& games) {
    PupilFigures expected;
    expected.Login = login;
    for (const PlayedGame& game : games) {
        ++expected.Games;
        expected.Tasks += game.Final.Attempts;
        expected.Successes += game.Final.Successes;
        expected.HighestLevel = std::max(expected.HighestLevel, game.LevelReached);
        expected.LastPlayed =
            std::max(expected.LastPlayed, IsoTime(game.ClosedNormally || game.Checks.empty()
                                                      ? game.EndedAt
                                                      : game.Checks.back().CheckedAt));
        for (const PlayedCheck& check : game.Checks) {
            const drill::CheckOutcome& outcome = check.Outcome;
            if (outcome.Error) {
                ++CountOf(expected.Mistakes, Mistake::Unreadable);
                continue;
            }
            KindTally& tally = expected.ByKind[static_cast<std::size_t>(check.Task.Kind)];
            if (outcome.FirstTry) {
                ++tally.Tasks;
                if (outcome.Correct) ++tally.RightFirstTime;
            }
            if (!outcome.Correct) ++CountOf(expected.Mistakes, *MistakeNamed(check.Mistake));
        }
    }
    return expected;
}

std::string IsoTime(int64_t secondsSinceEpoch) {
    const std::time_t time = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace results::test
