// Soak of the real window: 5,000 tasks played through keys and clicks on its
// widgets, with answers of every kind and clicks on the help and the
// dedication in between. After every step the window, the drill and a model
// of the played steps must agree.
#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <random>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/drill/check_outcome.h"
#include "tests/window/form_fixture.h"
#include "tests/window/pupil_answers.h"
#include "window/tile_widget.h"
#include "window/widgets.h"

using drill::Element;
using drill::Sound;
using drill::test::Outcome;
using window::TileWidget;
using window::test::FormFixture;

namespace {

constexpr int Tasks = 5000;
const QColor VeskColour(10, 200, 10);
const QColor VeskxColour(200, 10, 10);

enum class Move { Right, Wrong, Empty, Garbage, Paste };

// Pupils of three kinds take turns, so that games end at the top level, end
// with the mosaic emptied after the tiles piled up, or drag on.
struct Pupil {
    std::array<int, 5> Weights;  // by Move
    double RecheckChance;        // of one more Enter on the read-only box
};
constexpr std::array<Pupil, 3> Pupils{{
    {{85, 5, 3, 5, 2}, 0.03},     // strong
    {{45, 20, 10, 20, 5}, 0.10},  // middling
    {{5, 30, 25, 35, 5}, 0.25},   // weak or playing about
}};

// The clicks in between that must leave the game alone.
enum class Aside { HilfeB, HintL, titelL, DokuM, WidmungM };

// What the played steps call for, worked out without asking the drill.
struct PlayModel {
    int Successes = 0;
    int Attempts = 0;
    int EmptyCount = 0;
    bool FirstTry = false;
    bool Sabotaged = false;
    bool DokuShown = false;
    bool WidmungShown = false;
    bool Ended = false;
    // Worked out at each check only, so a new task leaves it as it was.
    int Level = 1;
    // The number of tiles covering the photo lies in this range: with 26
    // shown, a tile put back may find no place left.
    int ShownLow = 26;
    int ShownHigh = 26;

    void TaskStarted() {
        ++Attempts;
        FirstTry = true;
        DokuShown = false;
        WidmungShown = false;
    }

    // Returns whether the check scores.
    bool Checked(Outcome outcome) {
        const bool scores = outcome == Outcome::Right && FirstTry;
        switch (outcome) {
            case Outcome::Missing: Sabotaged = ++EmptyCount >= 5 || Sabotaged; break;
            case Outcome::Rejected: EmptyCount = 0; break;
            case Outcome::Right:
            case Outcome::Wrong: FirstTry = false; break;
        }
        if (scores) {
            ++Successes;
            Ended = ShownHigh == 0;
            ShownLow = std::max(ShownLow - 1, 0);
            ShownHigh = std::max(ShownHigh - 1, 0);
        } else if (ShownHigh < 26) {
            // Below 26 some tile that may return is always away.
            ++ShownLow;
            ++ShownHigh;
        } else if (ShownHigh == 26) {
            ShownHigh = 27;
        }
        Level = drill::test::ExpectedLevel(Successes, Attempts);
        Ended = Ended || Level == 9;
        return scores;
    }

    void Clicked(Aside aside) {
        switch (aside) {
            case Aside::HilfeB: DokuShown = !DokuShown; break;
            case Aside::HintL: DokuShown = true; break;
            case Aside::titelL: WidmungShown = true; break;
            case Aside::DokuM: DokuShown = false; break;
            case Aside::WidmungM: WidmungShown = false; break;
        }
    }
};

QString Subtitle(int level) {
    if (level == 9) return QStringLiteral("Der Computer kocht!");
    if (level >= 2 && level <= 8) return QStringLiteral("Spielstärke: %1").arg(level);
    return QStringLiteral("oder: Der Kampf mit den Prozenten!");
}

// What is wrong with the tile widget for the drill's `tile`, or nothing.
QString TileDisagreement(const drill::Tile& tile, const TileWidget& widget) {
    const QString name = widget.objectName();
    if (widget.isHidden() == tile.Shown) {
        return name + (tile.Shown ? QStringLiteral(" is hidden, the drill has it covering")
                                  : QStringLiteral(" is shown, the drill has taken it away"));
    }
    const QColor colour = widget.palette().color(QPalette::Window);
    if (colour != window::ToQColor(tile.Colour)) {
        return name + QStringLiteral(" is %1, the drill says colour %2")
                          .arg(colour.name())
                          .arg(static_cast<int>(tile.Colour));
    }
    if (widget.Caption() != QString::fromStdString(tile.Caption)) {
        return name + QStringLiteral(" reads \"%1\", the drill says \"%2\"")
                          .arg(widget.Caption(), QString::fromStdString(tile.Caption));
    }
    if (widget.PictureArea().isHidden() == tile.ViewShown) {
        return name + QStringLiteral("'s picture area is shown against the drill");
    }
    const QImage& image = widget.PictureArea().Image();
    const auto shows = [&image](const QColor& colour) {
        return !image.isNull() && image.pixelColor(0, 0) == colour;
    };
    const bool right = tile.Picture == drill::TilePicture::None   ? image.isNull()
                       : tile.Picture == drill::TilePicture::Vesk ? shows(VeskColour)
                                                                  : shows(VeskxColour);
    if (!right) {
        return name + QStringLiteral(" paints another picture than the drill's %1")
                          .arg(static_cast<int>(tile.Picture));
    }
    return {};
}

QString Shortened(const QString& text) {
    return text.size() <= 40
               ? text
               : text.left(40) + QStringLiteral("... (%1 characters)").arg(text.size());
}

// Plays task after task through the window, from a fresh window whenever a
// game has ended, and says what first disagrees.
class Soak {
public:
    explicit Soak(const QString& pictureFolder) : pictureFolder_(pictureFolder) {}

    QString PlayTask();

    // What the run went through, so that it proves it played every kind of step.
    std::array<int, 4> Outcomes{};  // by Outcome
    std::array<bool, 10> LevelsSeen{};
    int Games = 0;
    int LevelEndings = 0;
    int MosaicEndings = 0;
    int Pastes = 0;
    int Rechecks = 0;
    int EarlyChecks = 0;
    int AsideClicks = 0;
    int SabotagedGames = 0;

private:
    QString NewGame();
    QString StartTask();
    QString EnterAnswer(Move move, QString& typed);
    QString Check(Move move, const QString& typed, bool byEnter);
    QString ClickAside(Aside aside);
    QString MaybeClickAside();
    QString FocusAnswerBox();
    QString Verify(const QString& step);

    bool Chance(double probability) { return std::bernoulli_distribution(probability)(choices_); }
    QLineEdit& AnswerBox() const { return *fixture_->Get<QLineEdit>(Element::LoesungE); }
    QString LabelText(Element element) const { return fixture_->Get<QLabel>(element)->text(); }

    QString pictureFolder_;
    std::mt19937 choices_{20240607};
    std::unique_ptr<FormFixture> fixture_;
    std::array<TileWidget*, drill::TileCount> tiles_{};
    PlayModel model_;
    const Pupil* pupil_ = &Pupils[0];
    int turnLeft_ = 0;
    int task_ = 0;
};

QString Soak::PlayTask() {
    ++task_;
    if (!fixture_ || model_.Ended) {
        if (QString problem = NewGame(); !problem.isEmpty()) return problem;
    }
    if (turnLeft_-- == 0) {
        pupil_ =
            &Pupils[std::uniform_int_distribution<std::size_t>(0, Pupils.size() - 1)(choices_)];
        turnLeft_ = std::uniform_int_distribution<int>(20, 80)(choices_);
    }
    if (QString problem = MaybeClickAside(); !problem.isEmpty()) return problem;
    if (QString problem = StartTask(); !problem.isEmpty()) return problem;
    if (QString problem = MaybeClickAside(); !problem.isEmpty()) return problem;

    const auto move = static_cast<Move>(
        std::discrete_distribution<int>(pupil_->Weights.begin(), pupil_->Weights.end())(choices_));
    QString typed;
    if (QString problem = EnterAnswer(move, typed); !problem.isEmpty()) return problem;
    if (QString problem = MaybeClickAside(); !problem.isEmpty()) return problem;
    if (QString problem = Check(move, typed, Chance(0.6)); !problem.isEmpty()) return problem;

    // Enter on the read-only box checks the same text once more.
    while (!model_.Ended && Chance(pupil_->RecheckChance)) {
        ++Rechecks;
        if (QString problem = MaybeClickAside(); !problem.isEmpty()) return problem;
        if (QString problem = Check(move, typed, true); !problem.isEmpty()) return problem;
    }
    if (model_.Ended) ++(model_.Level == 9 ? LevelEndings : MosaicEndings);
    return {};
}

QString Soak::NewGame() {
    ++Games;
    fixture_.reset();
    fixture_ = std::make_unique<FormFixture>(std::deque<std::int32_t>{}, pictureFolder_,
                                             static_cast<unsigned>(1000 + Games));
    if (!fixture_->Show())
        return QStringLiteral("game %1: the window never became active").arg(Games);
    QWidget* grafik = fixture_->Get(Element::GrafikP);
    for (int i = 0; i < drill::TileCount; ++i) {
        tiles_[static_cast<std::size_t>(i)] = grafik->findChild<TileWidget*>(
            QStringLiteral("Tile%1").arg(i), Qt::FindDirectChildrenOnly);
        if (!tiles_[static_cast<std::size_t>(i)])
            return QStringLiteral("no widget for tile %1").arg(i);
    }
    model_ = {};
    if (QString problem = Verify(QStringLiteral("start-up")); !problem.isEmpty()) return problem;

    // Now and then an answer before the first task, which cannot score.
    if (!Chance(0.3)) return {};
    ++EarlyChecks;
    const drill::Problem& none = fixture_->Form().Drill().State().Problem;
    if (QString problem = FocusAnswerBox(); !problem.isEmpty()) return problem;
    const QString typed = Chance(0.5) ? window::test::WrongAnswer(none, choices_)
                                      : window::test::GarbageAnswer(choices_);
    fixture_->Type(typed);
    return Check(Move::Garbage, typed, true);
}

QString Soak::StartTask() {
    if (fixture_->FocusWidget() == fixture_->Get(Element::newB) && Chance(0.7)) {
        fixture_->Press(Qt::Key_Return);
    } else {
        fixture_->Click(Element::newB);
    }
    model_.TaskStarted();
    if (QString problem = Verify(QStringLiteral("new task")); !problem.isEmpty()) return problem;
    if (fixture_->FocusWidget() != &AnswerBox())
        return QStringLiteral("a new task left the answer box without the focus");
    if (AnswerBox().isReadOnly() || !AnswerBox().text().isEmpty()) {
        return QStringLiteral("a new task left the answer box read-only or filled");
    }
    if (fixture_->Get(Element::newB)->isEnabled() || !fixture_->Get(Element::CheckB)->isEnabled()) {
        return QStringLiteral("a new task left \"neue Aufgabe\" enabled or \"Check\" disabled");
    }
    return {};
}

QString Soak::EnterAnswer(Move move, QString& typed) {
    if (QString problem = FocusAnswerBox(); !problem.isEmpty()) return problem;
    const drill::Problem& task = fixture_->Form().Drill().State().Problem;
    switch (move) {
        case Move::Right: typed = window::test::RightAnswer(task, choices_); break;
        case Move::Wrong: typed = window::test::WrongAnswer(task, choices_); break;
        case Move::Empty: typed = window::test::EmptyAnswer(choices_); break;
        case Move::Garbage: typed = window::test::GarbageAnswer(choices_); break;
        case Move::Paste: typed = window::test::PastedText(task, choices_); break;
    }
    if (move == Move::Paste) {
        ++Pastes;
        QGuiApplication::clipboard()->setText(typed);
        fixture_->Press(Qt::Key_V, Qt::ControlModifier);
        // The box keeps what fits its limit.
        typed.truncate(AnswerBox().maxLength());
    } else {
        fixture_->Type(typed);
    }
    if (AnswerBox().text() != typed) {
        return QStringLiteral("task %1: the answer box holds \"%2\" after \"%3\" was entered")
            .arg(task_)
            .arg(Shortened(AnswerBox().text()), Shortened(typed));
    }
    return {};
}

// Checks by Enter in the answer box or by a click on "Check"; a check of a
// checked task can only come by Enter, since "Check" is disabled then.
QString Soak::Check(Move move, const QString& typed, bool byEnter) {
    const drill::Problem& task = fixture_->Form().Drill().State().Problem;
    const Outcome outcome = drill::test::ExpectedOutcome(task, typed.toStdString());
    if ((move == Move::Right && outcome != Outcome::Right) ||
        (move == Move::Wrong && outcome != Outcome::Wrong)) {
        return QStringLiteral("\"%1\" for \"%2\" is not the kind of answer it was meant to be")
            .arg(typed, QString::fromStdString(task.QuestionText));
    }
    if (byEnter) {
        if (QString problem = FocusAnswerBox(); !problem.isEmpty()) return problem;
    }
    const std::size_t soundsBefore = fixture_->Sound().Played.size();
    if (byEnter) {
        fixture_->Press(Qt::Key_Return);
    } else {
        fixture_->Click(Element::CheckB);
    }
    ++Outcomes[static_cast<std::size_t>(outcome)];
    const bool wasSabotaged = model_.Sabotaged;
    const bool scores = model_.Checked(outcome);
    SabotagedGames += model_.Sabotaged && !wasSabotaged ? 1 : 0;
    const QString step = QStringLiteral("check of \"%1\"").arg(Shortened(typed));
    if (QString problem = Verify(step); !problem.isEmpty()) return problem;
    const auto& played = fixture_->Sound().Played;
    if (played.size() <= soundsBefore ||
        played[soundsBefore] != (scores ? Sound::Default : Sound::Error)) {
        return QStringLiteral("task %1: the %2 did not sound as it %3")
            .arg(task_)
            .arg(step, scores ? "scored" : "failed");
    }
    if (!model_.Ended && fixture_->FocusWidget() != fixture_->Get(Element::newB)) {
        return QStringLiteral("task %1: the %2 left \"neue Aufgabe\" without the focus")
            .arg(task_)
            .arg(step);
    }
    return {};
}

QString Soak::ClickAside(Aside aside) {
    ++AsideClicks;
    const std::size_t soundsBefore = fixture_->Sound().Played.size();
    switch (aside) {
        case Aside::HilfeB: fixture_->Click(Element::HilfeB); break;
        // Above the band where the formula covers the hint.
        case Aside::HintL: fixture_->ClickAt(Element::HintL, {200, 10}); break;
        // Below the band where the subtitle covers the title.
        case Aside::titelL: fixture_->ClickAt(Element::titelL, {150, 40}); break;
        case Aside::DokuM: fixture_->Click(Element::DokuM); break;
        case Aside::WidmungM: fixture_->Click(Element::WidmungM); break;
    }
    model_.Clicked(aside);
    const auto& played = fixture_->Sound().Played;
    if (played.size() != soundsBefore + 1 || played.back() != Sound::Default) {
        return QStringLiteral("task %1: a click aside (%2) did not sound once")
            .arg(task_)
            .arg(static_cast<int>(aside));
    }
    return Verify(QStringLiteral("click aside (%1)").arg(static_cast<int>(aside)));
}

// A click on whatever is in view of the help button, the title, the hint and
// the memos, the memo on top first: each covers the hint.
QString Soak::MaybeClickAside() {
    if (!Chance(0.15)) return {};
    std::vector<Aside> inView{Aside::HilfeB, Aside::titelL};
    if (model_.WidmungShown) {
        inView.push_back(Aside::WidmungM);
    } else if (model_.DokuShown) {
        inView.push_back(Aside::DokuM);
    } else {
        inView.push_back(Aside::HintL);
    }
    return ClickAside(
        inView[std::uniform_int_distribution<std::size_t>(0, inView.size() - 1)(choices_)]);
}

// As a pupil would: close the memos that cover the box, then click into it.
QString Soak::FocusAnswerBox() {
    if (model_.WidmungShown) {
        if (QString problem = ClickAside(Aside::WidmungM); !problem.isEmpty()) return problem;
    }
    if (model_.DokuShown) {
        if (QString problem = ClickAside(Aside::DokuM); !problem.isEmpty()) return problem;
    }
    if (fixture_->FocusWidget() != &AnswerBox()) fixture_->Click(Element::LoesungE);
    if (fixture_->FocusWidget() != &AnswerBox()) {
        return QStringLiteral("task %1: a click into the answer box did not focus it").arg(task_);
    }
    return {};
}

QString Soak::Verify(const QString& step) {
    const QString where =
        QStringLiteral("game %1, task %2, after %3: ").arg(Games).arg(task_).arg(step);
    const drill::DrillState& state = fixture_->Form().Drill().State();
    const auto differs = [&where](const char* what, auto shown, auto expected) {
        return where + QStringLiteral("%1 is %2, expected %3")
                           .arg(QString::fromLatin1(what))
                           .arg(shown)
                           .arg(expected);
    };
    if (state.Successes != model_.Successes)
        return differs("Successes", state.Successes, model_.Successes);
    if (state.Attempts != model_.Attempts)
        return differs("Attempts", state.Attempts, model_.Attempts);
    if (state.EmptyCount != model_.EmptyCount)
        return differs("EmptyCount", state.EmptyCount, model_.EmptyCount);
    if (state.FirstTry != model_.FirstTry)
        return differs("FirstTry", state.FirstTry, model_.FirstTry);
    if (state.Level < 1 || state.Level > 9) return differs("Level", state.Level, "1..9");
    if (state.Level != model_.Level) return differs("Level", state.Level, model_.Level);
    LevelsSeen[static_cast<std::size_t>(state.Level)] = true;

    if (LabelText(Element::PlusL) != QString::number(state.Successes)) {
        return differs("PlusL", LabelText(Element::PlusL), state.Successes);
    }
    if (LabelText(Element::AnzahlL) != QString::number(state.Attempts)) {
        return differs("AnzahlL", LabelText(Element::AnzahlL), state.Attempts);
    }
    if (LabelText(Element::Titel2L) != Subtitle(state.Level)) {
        return differs("Titel2L", LabelText(Element::Titel2L), Subtitle(state.Level));
    }
    const QColor background = fixture_->Form().palette().color(QPalette::Window);
    const QColor expectedBackground =
        window::ToQColor(model_.Sabotaged ? drill::Colour::Red : drill::Colour::Navy);
    if (background != expectedBackground) {
        return differs("the window's background", background.name(), expectedBackground.name());
    }
    if (fixture_->Get(Element::DokuM)->isHidden() == model_.DokuShown) {
        return differs("DokuM shown", !model_.DokuShown, model_.DokuShown);
    }
    if (fixture_->Get(Element::WidmungM)->isHidden() == model_.WidmungShown) {
        return differs("WidmungM shown", !model_.WidmungShown, model_.WidmungShown);
    }
    if (fixture_->Get(Element::SchlussP)->isHidden() == model_.Ended) {
        return differs("SchlussP shown", !model_.Ended, model_.Ended);
    }

    const auto& tiles = fixture_->Form().Drill().Tiles();
    const auto shown = static_cast<int>(std::count_if(
        tiles.begin(), tiles.end(), [](const drill::Tile& tile) { return tile.Shown; }));
    if (shown < model_.ShownLow || shown > model_.ShownHigh) {
        return differs("the number of covering tiles", shown,
                       QStringLiteral("%1..%2").arg(model_.ShownLow).arg(model_.ShownHigh));
    }
    model_.ShownLow = model_.ShownHigh = shown;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (QString problem = TileDisagreement(tiles[i], *tiles_[i]); !problem.isEmpty())
            return where + problem;
    }
    return {};
}

void WritePicture(const QString& path, const QColor& colour) {
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "BMP"));
}

}  // namespace

class WindowSoakTest : public QObject {
    Q_OBJECT
private slots:
    void fiveThousandTasksKeepWindowDrillAndModelInStep();
};

void WindowSoakTest::fiveThousandTasksKeepWindowDrillAndModelInStep() {
    QTemporaryDir folder;
    WritePicture(folder.filePath(QStringLiteral("vesk.bmp")), VeskColour);
    WritePicture(folder.filePath(QStringLiteral("veskx.bmp")), VeskxColour);
    Soak soak(folder.path());
    for (int task = 0; task < Tasks; ++task) {
        const QString disagreement = soak.PlayTask();
        QVERIFY2(disagreement.isEmpty(), qPrintable(disagreement));
    }

    // The run must have gone through every kind of check and both endings.
    for (std::size_t outcome = 0; outcome < soak.Outcomes.size(); ++outcome) {
        QVERIFY2(soak.Outcomes[outcome] > 100,
                 qPrintable(QStringLiteral("outcome %1 seldom").arg(outcome)));
    }
    for (int level = 1; level <= 9; ++level) {
        QVERIFY2(soak.LevelsSeen[static_cast<std::size_t>(level)],
                 qPrintable(QStringLiteral("level %1 never reached").arg(level)));
    }
    QVERIFY(soak.LevelEndings > 0);
    QVERIFY(soak.MosaicEndings > 0);
    QVERIFY(soak.Pastes > 0);
    QVERIFY(soak.Rechecks > 0);
    QVERIFY(soak.EarlyChecks > 0);
    QVERIFY(soak.SabotagedGames > 0);
    qInfo(
        "%d games, %d ended at level 9, %d with the mosaic emptied; %d pastes, %d re-checks, "
        "%d clicks aside",
        soak.Games, soak.LevelEndings, soak.MosaicEndings, soak.Pastes, soak.Rechecks,
        soak.AsideClicks);
}

QTEST_MAIN(WindowSoakTest)
#include "soak_test.moc"
