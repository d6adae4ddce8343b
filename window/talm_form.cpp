#include "window/talm_form.h"

#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include "product/facts.h"
#include "record/places.h"
#include "record/recorder.h"

#include "language/translated.h"
#include "window/accessibility.h"
#include "window/after_first_frame.h"
#include "window/layout.h"
#include "window/picture_folders.h"
#include "window/standard_keys.h"
#include "window/system_services.h"
#include "window/texts.h"
#include "window/widgets.h"

namespace window {

using drill::Element;

namespace {

constexpr QPoint DesignedPosition{19, 14};
constexpr int FirstTickMs = 1000;
constexpr int TickMs = 100;

}  // namespace

TTalmF::TTalmF() : TTalmF(std::make_unique<SystemServices>()) {}

TTalmF::TTalmF(std::unique_ptr<SystemServices> services)
    : TTalmF(services->Random, services->Sound, PictureFolders(ThisGamesPlaces())) {
    ownedServices_ = std::move(services);
}

TTalmF::TTalmF(drill::RandomSource& random, SoundPlayer& sound, const QStringList& pictureFolders)
    : random_(random), pictures_(pictureFolders) {
    // The photo is the game's first draw; its file is read and decoded while
    // the window is built.
    pictures_.StartLoading(random_, devicePixelRatioF());
    TagElement(*this, Element::TalmF);
    InstallAccessibleRoles();
    setObjectName(QStringLiteral("TalmF"));
    setWindowTitle(QStringLiteral(PRODUCT_NAME));
    display_ = std::make_unique<ElementDisplay>(*this, sound);
    endSequence_.emplace(display_->Widget(Element::ArbeitsP), display_->Widget(Element::SchlussP),
                         display_->Widget(Element::Ende2B));

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(FirstTickMs);

    move(DesignedPosition);
    resize(ClientWidth, ClientHeight);
    ConnectHandlers();
    BindStandardKeys(*this, display_->As<Button>(Element::HilfeB),
                     display_->As<Button>(Element::newB), display_->As<Button>(Element::EndeB));
    FormCreate();
    timer1_->start();
}

TTalmF::~TTalmF() = default;

void TTalmF::KeepRecord(const QStringList& journalModules) {
    journalModules_ = journalModules;
    setWindowTitle(tr("%1 – Lernprotokoll").arg(PlainTitle()));
}

void TTalmF::PlayAssignment(AssignmentToPlay toPlay, const QStringList& journalModules) {
    assignment_ = std::make_unique<AssignmentSession>(std::move(toPlay), journalModules);
    game_->PlayTasks(assignment_->Tasks(), assignment_->Level());
    setWindowTitle(PlainTitle());
    // The pupil sees which task of how many this is: the count of tasks
    // started, "von" their number beneath it.
    display_->SetText(Element::VersucheL, tr("von %1").arg(assignment_->TaskCount()).toStdString());
    connect(assignment_.get(), &AssignmentSession::HandInNews, this, &TTalmF::Tell);
    connect(assignment_.get(), &AssignmentSession::Done, this, &TTalmF::TellAssignmentDone);
}

QString TTalmF::PlainTitle() const {
    return assignment_ ? assignment_->WindowTitle() : QStringLiteral(PRODUCT_NAME);
}

// A message the pupil must not miss; a screen reader reads the box out. The
// assignment's title in it is the teacher's text, never markup.
QMessageBox* TTalmF::Tell(const QString& text) {
    auto* box =
        new QMessageBox(QMessageBox::Information, PlainTitle(), text, QMessageBox::Ok, this);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}

// The pupil reads how it went first; the final panel and its animation follow.
void TTalmF::TellAssignmentDone(const QString& message) {
    QMessageBox* box = Tell(message);
    connect(box, &QMessageBox::finished, this, [this] { game_->ShowAssignmentEnd(); });
}

bool TTalmF::RecordLingering() const {
    const record::Recorder* handIn = assignment_ ? assignment_->HandIn() : nullptr;
    return (recorder_ && recorder_->Lingering()) || (handIn && handIn->Lingering());
}

void TTalmF::ConnectHandlers() {
    const ElementDisplay& shown = *display_;
    connect(&shown.As<Button>(Element::newB), &Button::clicked, this, &TTalmF::newBClick);
    connect(&shown.As<Button>(Element::CheckB), &Button::clicked, this, &TTalmF::CheckBClick);
    connect(&shown.As<Button>(Element::HilfeB), &Button::clicked, this, &TTalmF::HilfeBClick);
    connect(&shown.As<Button>(Element::EndeB), &Button::clicked, this, &TTalmF::EndeBClick);
    connect(&shown.As<Button>(Element::Ende2B), &Button::clicked, this, &TTalmF::Ende2BClick);
    connect(&shown.As<AnswerEdit>(Element::LoesungE), &AnswerEdit::keyDown, this,
            &TTalmF::LoesungEKeyDown);
    connect(&shown.As<Label>(Element::HintL), &Label::clicked, this, &TTalmF::HintLClick);
    connect(&shown.As<Label>(Element::titelL), &Label::clicked, this, &TTalmF::TitelLClick);
    connect(&shown.As<Memo>(Element::DokuM), &Memo::clicked, this, &TTalmF::DokuMClick);
    connect(&shown.As<Memo>(Element::WidmungM), &Memo::clicked, this, &TTalmF::WidmungMClick);
    connect(timer1_, &QTimer::timeout, this, &TTalmF::Timer1Timer);
}

// The random source is seeded where it was made; the drill's part of
// creation sets the counters and the level.
void TTalmF::FormCreate() {
    display_->SetText(Element::AufgabeL, BannerText(language::Translated()));
    display_->SetEnabled(Element::CheckB, false);
    game_.emplace(*display_, random_, language::Translated());
}

// The only window of the program becomes active once, when first shown. It
// activates just before Qt shows it, so that the elements activation hides
// are never shown and laid out for nothing, and the tiles appear with the
// window in one pass.
void TTalmF::setVisible(bool visible) {
    if (visible && !activated_) {
        activated_ = true;
        FormActivate();
    }
    QWidget::setVisible(visible);
}

void TTalmF::FormActivate() {
    display_->Focus(Element::newB);
    game_->Activate();
    display_->SetVisible(Element::DokuM, false);
    display_->SetVisible(Element::SchlussP, false);
    display_->SetVisible(Element::WidmungM, false);
    // The last hint for a picture that could not be had stays.
    for (const std::string& hint : pictures_.FinishLoading())
        display_->SetText(Element::HintL, hint);
    display_->ShowPictures(pictures_.Photo(), pictures_.Vesk(), pictures_.Veskx(), game_->Tiles());
    if (journalModules_) BeginRecord();
    if (assignment_) BeginHandIn();
}

void TTalmF::BeginHandIn() {
    record::Recorder& handIn = assignment_->BeginHandIn();
    AfterFirstFrame(*this, [&handIn] { handIn.Start(); });
}

// The game begins now; the file is opened only after the first frame, and
// never on this thread. Should the record stop, the title says so.
void TTalmF::BeginRecord() {
    recorder_ = record::Recorder::ForUser(
        *journalModules_,
        [this] {
            QMetaObject::invokeMethod(
                this, [this] { setWindowTitle(PlainTitle()); }, Qt::QueuedConnection);
        },
        assignment_ ? std::optional(assignment_->Ref()) : std::nullopt);
    AfterFirstFrame(*this, [this] { recorder_->Start(); });
}

void TTalmF::closeEvent(QCloseEvent* event) {
    if (recorder_) recorder_->Close();
    if (assignment_ && assignment_->HandIn()) assignment_->HandIn()->Close();
    QWidget::closeEvent(event);
}

void TTalmF::newBClick() {
    game_->NewTask();
    if (recorder_) recorder_->TaskSet();
    if (assignment_ && assignment_->HandIn()) assignment_->HandIn()->TaskSet();
}

void TTalmF::CheckBClick() {
    const drill::CheckOutcome outcome = game_->CheckAnswer();
    if (outcome.Ignored) return;
    if (recorder_) recorder_->Checked(game_->State(), outcome);
    if (assignment_ && assignment_->HandIn())
        assignment_->HandIn()->Checked(game_->State(), outcome);
    display_->Announce(outcome);
    if (outcome.AssignmentDone) assignment_->Finish(game_->State().Successes);
}

void TTalmF::LoesungEKeyDown(int key) {
    if (IsEnterKey(key)) CheckBClick();
}

void TTalmF::HilfeBClick() {
    display_->SetVisible(Element::DokuM, display_->Widget(Element::DokuM).isHidden());
    display_->Play(drill::Sound::Default);
}

void TTalmF::HintLClick() {
    display_->SetVisible(Element::DokuM, true);
    display_->Play(drill::Sound::Default);
}

void TTalmF::DokuMClick() {
    display_->SetVisible(Element::DokuM, false);
    display_->Play(drill::Sound::Default);
}

void TTalmF::TitelLClick() {
    display_->SetVisible(Element::WidmungM, true);
    display_->Play(drill::Sound::Default);
}

void TTalmF::WidmungMClick() {
    display_->SetVisible(Element::WidmungM, false);
    display_->Play(drill::Sound::Default);
}

void TTalmF::EndeBClick() { close(); }

void TTalmF::Ende2BClick() { close(); }

void TTalmF::Timer1Timer() {
    timer1_->setInterval(TickMs);
    if (endSequence_->Tick()) {
        display_->SetVisible(Element::Ende2B, true);
        display_->Focus(Element::Ende2B);
    }
}

}  // namespace window
