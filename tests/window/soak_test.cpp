// Soak of the real window: 5,000 tasks played through keys and clicks on its
// widgets, with answers of every kind and clicks on the help and the
// dedication in between. After every step the window, the drill and a model
// of the played steps must agree.
#include <array>
#include <memory>
#include <random>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

#include "tests/support/game_model.h"
#include "tests/support/shown_texts.h"
#include "tests/support/typed_answer.h"
#include "tests/window/form_fixture.h"
#include "tests/window/pupil_answers.h"
#include "window/style_cache.h"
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

// Which memo the clicks and tasks have left open.
struct MemoModel {
    bool DokuShown = false;
    bool WidmungShown = false;

    void TaskStarted() { DokuShown = WidmungShown = false; }

    // A click on HilfeB, HintL, titelL, DokuM or WidmungM.
    void Clicked(Element aside) {
        switch (aside) {
            case Element::HilfeB: DokuShown = !DokuShown; break;
            case Element::HintL: DokuShown = true; break;
            case Element::titelL: WidmungShown = true; break;
            case Element::DokuM: DokuShown = false; break;
            case Element::WidmungM: WidmungShown = false; break;
            default: break;
        }
    }
};

QString Subtitle(int level) { return QString::fromStdString(drill::test::Subtitle(level)); }

QString ShownOrHidden(bool shown) {
    return shown ? QStringLiteral("shown") : QStringLiteral("hidden");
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
        return name + QStringLiteral("'s picture area is %1 against the drill")
                          .arg(ShownOrHidden(!tile.ViewShown));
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

QString Typed(const std::string& text) { return QString::fromStdString(text); }

QString Shortened(const QString& text) {
    return text.size() <= 40
               ? text
               : text.left(40) + QStringLiteral("... (%1 characters)").arg(text.size());
}

// Plays task after task through the window, from a fresh window whenever a
// game has ended. Every step returns false once something disagrees, and
// Failure() says what and where.
class Soak {
public:
    explicit Soak(const QString& pictureFolder) : pictureFolder_(pictureFolder) {}

    bool PlayTask();
    const QString& Failure() const { return failure_; }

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
    bool NewGame();
    bool StartTask();
    bool EnterAnswer(Move move, QString& typed);
    bool Check(Move move, const QString& typed, bool byEnter);
    bool CheckAgain(Move move, const QString& typed);
    // A click in between that must leave the game alone.
    bool ClickAside(Element aside);
    bool MaybeClickAside();
    bool FocusAnswerBox();
    bool Verify();
    bool VerifyTiles();

    bool Fail(const QString& what) {
        failure_ =
            QStringLiteral("game %1, task %2, %3: %4").arg(Games).arg(task_).arg(step_, what);
        return false;
    }
    template <typename Shown, typename Expected>
    bool Differs(const char* what, const Shown& shown, const Expected& expected) {
        return Fail(QStringLiteral("%1 is %2, expected %3")
                        .arg(QString::fromLatin1(what))
                        .arg(shown)
                        .arg(expected));
    }

    bool Chance(double probability) { return std::bernoulli_distribution(probability)(choices_); }
    QLineEdit& AnswerBox() const { return *fixture_->Get<QLineEdit>(Element::LoesungE); }
    QString LabelText(Element element) const { return fixture_->Get<QLabel>(element)->text(); }
    bool Shown(Element element) const { return !fixture_->Get(element)->isHidden(); }

    QString pictureFolder_;
    std::mt19937 choices_{20240607};
    std::unique_ptr<FormFixture> fixture_;
    std::array<TileWidget*, drill::TileCount> tiles_{};
    drill::test::GameModel model_;
    MemoModel memos_;
    const Pupil* pupil_ = &Pupils[0];
    int turnLeft_ = 0;
    int task_ = 0;
    QString step_;
    QString failure_;
};

bool Soak::PlayTask() {
    ++task_;
    if ((!fixture_ || model_.Ended) && !NewGame()) return false;
    if (turnLeft_-- == 0) {
        pupil_ =
            &Pupils[std::uniform_int_distribution<std::size_t>(0, Pupils.size() - 1)(choices_)];
        turnLeft_ = std::uniform_int_distribution<int>(20, 80)(choices_);
    }
    const auto move = static_cast<Move>(
        std::discrete_distribution<int>(pupil_->Weights.begin(), pupil_->Weights.end())(choices_));
    QString typed;
    const bool agreed = MaybeClickAside() && StartTask() && MaybeClickAside() &&
                        EnterAnswer(move, typed) && MaybeClickAside() &&
                        Check(move, typed, Chance(0.6)) && CheckAgain(move, typed);
    if (model_.Ended) ++(model_.Level == 9 ? LevelEndings : MosaicEndings);
    return agreed;
}

bool Soak::NewGame() {
    ++Games;
    step_ = QStringLiteral("start-up");
    fixture_.reset();
    fixture_ = std::make_unique<FormFixture>(pictureFolder_, static_cast<unsigned>(1000 + Games));
    if (!fixture_->Show()) return Fail(QStringLiteral("the window never became active"));
    QWidget* grafik = fixture_->Get(Element::GrafikP);
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const QString name = QStringLiteral("Tile%1").arg(i);
        tiles_[i] = grafik->findChild<TileWidget*>(name, Qt::FindDirectChildrenOnly);
        if (!tiles_[i]) return Fail(QStringLiteral("no widget %1 in GrafikP").arg(name));
    }
    model_ = {};
    memos_ = {};
    if (!Verify()) return false;

    // Now and then an answer before the first task, which cannot score.
    if (!Chance(0.3)) return true;
    ++EarlyChecks;
    const drill::Problem& none = fixture_->Form().Drill().State().Problem;
    if (!FocusAnswerBox()) return false;
    // Judged by the reader and the judge alone, whatever it looks like.
    const QString typed =
        QString::fromStdString(Chance(0.5) ? drill::test::WrongAnswer(none, choices_)
                                           : drill::test::GarbageAnswer(choices_));
    fixture_->Type(typed);
    return Check(Move::Garbage, typed, true);
}

// By Enter when "neue Aufgabe" has the focus, else by a click on it.
bool Soak::StartTask() {
    step_ = QStringLiteral("new task");
    if (fixture_->FocusWidget() == fixture_->Get(Element::newB) && Chance(0.7)) {
        fixture_->Press(Qt::Key_Return);
    } else {
        fixture_->Click(Element::newB);
    }
    model_.TaskStarted();
    memos_.TaskStarted();
    if (!Verify()) return false;
    if (fixture_->FocusWidget() != &AnswerBox()) {
        return Fail(QStringLiteral("the answer box does not have the focus"));
    }
    if (AnswerBox().isReadOnly() || !AnswerBox().text().isEmpty()) {
        return Fail(QStringLiteral("the answer box is read-only or filled"));
    }
    if (fixture_->Get(Element::newB)->isEnabled() || !fixture_->Get(Element::CheckB)->isEnabled()) {
        return Fail(QStringLiteral("\"neue Aufgabe\" is enabled or \"Check\" disabled"));
    }
    return true;
}

bool Soak::EnterAnswer(Move move, QString& typed) {
    if (!FocusAnswerBox()) return false;
    step_ = QStringLiteral("entering an answer");
    const drill::Problem& task = fixture_->Form().Drill().State().Problem;
    switch (move) {
        case Move::Right: typed = Typed(drill::test::RightAnswer(task, choices_)); break;
        case Move::Wrong: typed = Typed(drill::test::WrongAnswer(task, choices_)); break;
        case Move::Empty: typed = Typed(drill::test::EmptyAnswer(choices_)); break;
        case Move::Garbage: typed = Typed(drill::test::GarbageAnswer(choices_)); break;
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
        return Fail(QStringLiteral("the answer box holds \"%1\" after \"%2\" was entered")
                        .arg(Shortened(AnswerBox().text()), Shortened(typed)));
    }
    return true;
}

// Checks by Enter in the answer box or by a click on "Check"; a check of a
// checked task can only come by Enter, since "Check" is disabled then.
bool Soak::Check(Move move, const QString& typed, bool byEnter) {
    if (byEnter && !FocusAnswerBox()) return false;
    step_ = QStringLiteral("check of \"%1\"").arg(Shortened(typed));
    const drill::Problem& task = fixture_->Form().Drill().State().Problem;
    const Outcome outcome = drill::test::ExpectedOutcome(task, typed.toStdString());
    if ((move == Move::Right && outcome != Outcome::Right) ||
        (move == Move::Wrong && outcome != Outcome::Wrong)) {
        return Fail(QStringLiteral("not the kind of answer it was meant to be for \"%1\"")
                        .arg(QString::fromStdString(task.QuestionText)));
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

    // Every check sounds first: the default sound when it scores.
    const auto& played = fixture_->Sound().Played;
    if (played.size() == soundsBefore) return Fail(QStringLiteral("no check took place"));
    if (played[soundsBefore] != (scores ? Sound::Default : Sound::Error)) {
        return Fail(QStringLiteral("the first sound was not the %1 one")
                        .arg(scores ? QStringLiteral("default") : QStringLiteral("error")));
    }
    if (!Verify()) return false;
    if (!model_.Ended && fixture_->FocusWidget() != fixture_->Get(Element::newB)) {
        return Fail(QStringLiteral("\"neue Aufgabe\" does not have the focus"));
    }
    return true;
}

// Enter on the read-only box checks the same text once more.
bool Soak::CheckAgain(Move move, const QString& typed) {
    while (!model_.Ended && Chance(pupil_->RecheckChance)) {
        ++Rechecks;
        if (!MaybeClickAside() || !Check(move, typed, true)) return false;
    }
    return true;
}

bool Soak::ClickAside(Element aside) {
    ++AsideClicks;
    step_ = QStringLiteral("click on %1").arg(QString::fromUtf8(drill::ElementName(aside)));
    const std::size_t soundsBefore = fixture_->Sound().Played.size();
    switch (aside) {
        // Above the band where the formula covers the hint.
        case Element::HintL: fixture_->ClickAt(Element::HintL, {200, 10}); break;
        // Below the band where the subtitle covers the title.
        case Element::titelL: fixture_->ClickAt(Element::titelL, {150, 40}); break;
        default: fixture_->Click(aside); break;
    }
    memos_.Clicked(aside);
    const auto& played = fixture_->Sound().Played;
    if (played.size() != soundsBefore + 1 || played.back() != Sound::Default) {
        return Fail(QStringLiteral("it did not play the default sound once"));
    }
    return Verify();
}

// Now and then a click on whatever is in view of the help button, the title,
// the hint and the memos: the memo on top, if any, covers the hint.
bool Soak::MaybeClickAside() {
    if (!Chance(0.15)) return true;
    std::vector<Element> inView{Element::HilfeB, Element::titelL};
    if (memos_.WidmungShown) {
        inView.push_back(Element::WidmungM);
    } else if (memos_.DokuShown) {
        inView.push_back(Element::DokuM);
    } else {
        inView.push_back(Element::HintL);
    }
    return ClickAside(
        inView[std::uniform_int_distribution<std::size_t>(0, inView.size() - 1)(choices_)]);
}

// As a pupil would: close the memos that cover the box, then click into it.
bool Soak::FocusAnswerBox() {
    if (memos_.WidmungShown && !ClickAside(Element::WidmungM)) return false;
    if (memos_.DokuShown && !ClickAside(Element::DokuM)) return false;
    if (fixture_->FocusWidget() == &AnswerBox()) return true;
    step_ = QStringLiteral("click into the answer box");
    fixture_->Click(Element::LoesungE);
    return fixture_->FocusWidget() == &AnswerBox() || Fail(QStringLiteral("it has no focus"));
}

bool Soak::Verify() {
    const drill::DrillState& state = fixture_->Form().Drill().State();
    if (const std::string differs = model_.Disagreement(state); !differs.empty()) {
        return Fail(QString::fromStdString(differs));
    }
    LevelsSeen[static_cast<std::size_t>(state.Level)] = true;

    if (LabelText(Element::PlusL) != QString::number(state.Successes)) {
        return Differs("PlusL", LabelText(Element::PlusL), state.Successes);
    }
    if (LabelText(Element::AnzahlL) != QString::number(state.Attempts)) {
        return Differs("AnzahlL", LabelText(Element::AnzahlL), state.Attempts);
    }
    if (LabelText(Element::Titel2L) != Subtitle(state.Level)) {
        return Differs("Titel2L", LabelText(Element::Titel2L), Subtitle(state.Level));
    }
    const QColor background = fixture_->Form().palette().color(QPalette::Window);
    const QColor expectedBackground =
        window::ToQColor(model_.Sabotaged ? drill::Colour::Red : drill::Colour::Navy);
    if (background != expectedBackground) {
        return Differs("the window's background", background.name(), expectedBackground.name());
    }
    if (Shown(Element::DokuM) != memos_.DokuShown) {
        return Differs("DokuM", ShownOrHidden(!memos_.DokuShown), ShownOrHidden(memos_.DokuShown));
    }
    if (Shown(Element::WidmungM) != memos_.WidmungShown) {
        return Differs("WidmungM", ShownOrHidden(!memos_.WidmungShown),
                       ShownOrHidden(memos_.WidmungShown));
    }
    if (Shown(Element::SchlussP) != model_.Ended) {
        return Differs("SchlussP", ShownOrHidden(!model_.Ended), ShownOrHidden(model_.Ended));
    }
    return VerifyTiles();
}

bool Soak::VerifyTiles() {
    const auto& tiles = fixture_->Form().Drill().Tiles();
    if (const std::string differs = model_.CheckTiles(tiles); !differs.empty()) {
        return Fail(QString::fromStdString(differs));
    }
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (QString problem = TileDisagreement(tiles[i], *tiles_[i]); !problem.isEmpty()) {
            return Fail(problem);
        }
    }
    return true;
}

// The resident set's high-water mark, for the soak's report on growth.
long PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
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
    // As the game's own start does: every new window must not grow Qt's cache.
    window::BoundStyleCache();
    QTemporaryDir folder;
    WritePicture(folder.filePath(QStringLiteral("vesk.bmp")), VeskColour);
    WritePicture(folder.filePath(QStringLiteral("veskx.bmp")), VeskxColour);
    Soak soak(folder.path());
    for (int task = 0; task < Tasks; ++task) {
        QVERIFY2(soak.PlayTask(), qPrintable(soak.Failure()));
        if (task + 1 == 100) qInfo("peak memory after 100 tasks: %ld KiB", PeakMemoryKiB());
    }
    qInfo("peak memory after %d tasks: %ld KiB", Tasks, PeakMemoryKiB());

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
