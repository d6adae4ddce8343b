#include "tests/results/scripted_pupils.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <numeric>
#include <optional>
#include <random>

#include "drill/numbers.h"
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

enum class Reply { Right, Wrong, Slip, Unreadable };

// Mostly right; wrong by a whole, slips of the kinds a teacher wants to
// see (a hundredth, a given value copied), and now and then nothing at all.
Reply DrawReply(std::mt19937& choices) {
    const int draw = static_cast<int>(choices() % 20);
    if (draw < 12) return Reply::Right;
    if (draw < 15) return Reply::Wrong;
    if (draw < 18) return Reply::Slip;
    return Reply::Unreadable;
}

// The two given quantities combined the wrong way round, as a mixed number
// the reader takes; nothing where it does not fit the reader's numbers.
std::optional<std::string> WrongWayRound(const drill::Problem& task, const std::string& unit) {
    using drill::ProblemKind;
    int64_t numerator = 0;
    int64_t denominator = 1;
    switch (task.Kind) {
        case ProblemKind::Prozentsatz:  // G · 100 / W
            numerator = int64_t{task.G} * 60'000;
            denominator = task.W600;
            break;
        case ProblemKind::Prozentwert:  // G · 100 / p
            numerator = int64_t{task.G} * 600;
            denominator = task.P6;
            break;
        case ProblemKind::Grundwert:  // W · p / 100
            numerator = int64_t{task.W600} * task.P6;
            denominator = 360'000;
            break;
    }
    if (numerator <= 0 || denominator <= 0) return std::nullopt;
    const int64_t common = std::gcd(numerator, denominator);
    numerator /= common;
    denominator /= common;
    if (denominator > std::numeric_limits<uint16_t>::max() ||
        numerator > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return drill::FormatMixed(static_cast<int32_t>(numerator), static_cast<uint16_t>(denominator)) +
           " " + unit;
}

// Slips of the kinds a teacher wants to see: the result a hundred times too
// large, a given quantity copied, the formula the wrong way round.
std::string Slip(const drill::Problem& task, std::mt19937& choices) {
    using drill::ProblemKind;
    const std::string unit = task.Kind == ProblemKind::Prozentsatz ? "%" : task.ExpectedUnit;
    const drill::test::Quantity asked = drill::test::AskedQuantity(task);
    const int64_t hundredfold = int64_t{asked.Value} * 100;
    const auto slip = choices() % 3;
    if (slip == 0 && hundredfold <= std::numeric_limits<int32_t>::max())
        return drill::FormatMixed(static_cast<int32_t>(hundredfold),
                                  static_cast<uint16_t>(asked.Denominator)) +
               " " + unit;
    if (slip == 1)
        if (std::optional<std::string> wrongWay = WrongWayRound(task, unit)) return *wrongWay;
    // The copied quantity carries the asked unit, or the judge rejects it.
    const ProblemKind given =
        task.Kind == ProblemKind::Prozentsatz ? ProblemKind::Grundwert : ProblemKind::Prozentsatz;
    const drill::test::Quantity copied = drill::test::QuantityOf(task, given);
    return drill::FormatMixed(copied.Value, static_cast<uint16_t>(copied.Denominator)) + " " + unit;
}

std::string Typed(Reply reply, const drill::Problem& task, std::mt19937& choices) {
    switch (reply) {
        case Reply::Right: return drill::test::RightAnswer(task, choices);
        case Reply::Wrong: return drill::test::WrongAnswer(task, choices);
        case Reply::Slip: return Slip(task, choices);
        case Reply::Unreadable: return drill::test::EmptyAnswer(choices);
    }
    return {};
}

void PlayOne(const ScriptedPupil& pupil, int64_t startedAt, bool cutOff, std::mt19937& choices,
             drill::RandomSource& random, PlayWatcher& watcher) {
    TypingDisplay display;
    drill::Game game(display, random);
    game.Activate();
    watcher.GameStarted(startedAt);
    int64_t now = startedAt;
    int levelReached = drill::LowestLevel;
    std::optional<PlayedCheck> last;
    for (int task = 0; task < pupil.Tasks && !game.State().Ended; ++task) {
        game.NewTask();
        // A wrong or unreadable answer is often followed by another try.
        for (int check = 0; check < 3; ++check) {
            const Reply reply = DrawReply(choices);
            display.Type(Typed(reply, game.State().Problem, choices));
            PlayedCheck done;
            done.Typed = display.Text(drill::Element::LoesungE);
            done.Outcome = game.CheckAnswer();
            done.After = game.State();
            levelReached = std::max(levelReached, done.Outcome.LevelAfter);
            done.LevelReached = levelReached;
            done.Seconds = 1.0 + static_cast<double>(choices() % 600) / 10.0;
            now += static_cast<int64_t>(done.Seconds) + 1;
            done.CheckedAt = now;
            watcher.Checked(done);
            last = std::move(done);
            if (reply == Reply::Right || game.State().Ended || choices() % 2 == 0) break;
        }
    }
    watcher.GameEnded(last ? &*last : nullptr,
                      cutOff ? std::nullopt : std::optional<int64_t>(now + 10));
}

}  // namespace

void Play(const ScriptedPupil& pupil, PlayWatcher& watcher) {
    std::mt19937 choices(pupil.Seed);
    drill::test::SeededRandom random(pupil.Seed * 7919u + 1u);
    int64_t start = pupil.FirstStart;
    for (int game = 0; game < pupil.Games; ++game) {
        const bool cutOff = pupil.LastGameCutOff && game + 1 == pupil.Games;
        PlayOne(pupil, start, cutOff, choices, random, watcher);
        start += 86'400 + static_cast<int64_t>(choices() % 3600);
    }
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
