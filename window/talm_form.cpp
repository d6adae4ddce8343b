#include "window/talm_form.h"

#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "product/facts.h"
#include "record/recorder.h"

#include "window/accessibility.h"
#include "window/after_first_frame.h"
#include "window/fonts.h"
#include "window/picture_folders.h"
#include "window/sound_player.h"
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
    : random_(random), sound_(sound), pictures_(pictureFolders) {
    TagElement(*this, Element::TalmF);
    InstallAccessibleRoles();
    setObjectName(QStringLiteral("TalmF"));
    setWindowTitle(QStringLiteral(PRODUCT_NAME));
    setFont(WindowFont());
    SetBackground(*this, ToQColor(drill::Colour::Navy));
    SetForeground(*this, ToQColor(drill::Colour::Black));

    // The elements keep their designed places whatever the window's size; a
    // window too small for them scrolls.
    auto* scrollArea = new QScrollArea(this);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setWidgetResizable(false);
    scrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // In the scroll area before the elements exist, so that they are made in
    // the window font rather than taking it on, each anew, when the client
    // area moves into the window.
    auto* client = new QWidget;
    client->setFixedSize(ClientWidth, ClientHeight);
    scrollArea->setWidget(client);
    scrollArea->viewport()->setAutoFillBackground(false);
    elements_ = BuildElements(*this, *client);
    endSequence_.emplace(Widget(Element::ArbeitsP), Widget(Element::SchlussP),
                         Widget(Element::Ende2B));
    accessibility_ = std::make_unique<WindowAccessibility>(elements_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(scrollArea);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(FirstTickMs);

    move(DesignedPosition);
    resize(ClientWidth, ClientHeight);
    ConnectHandlers();
    BindStandardKeys(*this, As<Button>(Element::HilfeB), As<Button>(Element::newB),
                     As<Button>(Element::EndeB));
    FormCreate();
    timer1_->start();
}

TTalmF::~TTalmF() = default;

void TTalmF::KeepRecord(const QStringList& journalModules) {
    journalModules_ = journalModules;
    setWindowTitle(QString::fromUtf8(PRODUCT_NAME " – Lernprotokoll"));
}

QWidget& TTalmF::Widget(Element element) const {
    return *elements_.at(static_cast<std::size_t>(element));
}

template <typename T>
T& TTalmF::As(Element element) const {
    return *qobject_cast<T*>(&Widget(element));
}

void TTalmF::ConnectHandlers() {
    connect(&As<Button>(Element::newB), &Button::clicked, this, &TTalmF::newBClick);
    connect(&As<Button>(Element::CheckB), &Button::clicked, this, &TTalmF::CheckBClick);
    connect(&As<Button>(Element::HilfeB), &Button::clicked, this, &TTalmF::HilfeBClick);
    connect(&As<Button>(Element::EndeB), &Button::clicked, this, &TTalmF::EndeBClick);
    connect(&As<Button>(Element::Ende2B), &Button::clicked, this, &TTalmF::Ende2BClick);
    connect(&As<AnswerEdit>(Element::LoesungE), &AnswerEdit::keyDown, this,
            &TTalmF::LoesungEKeyDown);
    connect(&As<Label>(Element::HintL), &Label::clicked, this, &TTalmF::HintLClick);
    connect(&As<Label>(Element::titelL), &Label::clicked, this, &TTalmF::TitelLClick);
    connect(&As<Memo>(Element::DokuM), &Memo::clicked, this, &TTalmF::DokuMClick);
    connect(&As<Memo>(Element::WidmungM), &Memo::clicked, this, &TTalmF::WidmungMClick);
    connect(timer1_, &QTimer::timeout, this, &TTalmF::Timer1Timer);
}

// The random source is seeded where it was made; the drill's part of
// creation sets the counters and the level.
void TTalmF::FormCreate() {
    SetText(Element::AufgabeL, std::string(BannerText));
    SetEnabled(Element::CheckB, false);
    game_.emplace(*this, random_);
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
    Focus(Element::newB);
    game_->Activate();
    SetVisible(Element::DokuM, false);
    SetVisible(Element::SchlussP, false);
    SetVisible(Element::WidmungM, false);
    // The last hint for a picture that could not be had stays.
    for (const std::string& hint : pictures_.Load(random_, devicePixelRatioF()))
        SetText(Element::HintL, hint);
    As<PictureView>(Element::jpg).SetImage(pictures_.Photo());
    tiles_.Create(Widget(Element::GrafikP), game_->Tiles(), pictures_.Vesk(), pictures_.Veskx());
    accessibility_->TilesChanged(game_->Tiles());
    if (journalModules_) BeginRecord();
}

// The game begins now; the file is opened only after the first frame, and
// never on this thread. Should the record stop, the title says so.
void TTalmF::BeginRecord() {
    recorder_ = record::Recorder::ForUser(*journalModules_, [this] {
        QMetaObject::invokeMethod(
            this, [this] { setWindowTitle(QStringLiteral(PRODUCT_NAME)); }, Qt::QueuedConnection);
    });
    AfterFirstFrame(*this, [this] { recorder_->Start(); });
}

void TTalmF::closeEvent(QCloseEvent* event) {
    if (recorder_) recorder_->Close();
    QWidget::closeEvent(event);
}

void TTalmF::SetText(Element element, const std::string& text) {
    {
        const UnheardChange unheard(Widget(element));
        SetWidgetText(Widget(element), text);
    }
    accessibility_->TextSet(element, text);
}

std::string TTalmF::Text(Element element) const { return WidgetText(Widget(element)); }

void TTalmF::SetVisible(Element element, bool visible) {
    if (element == Element::TalmF) return;
    Widget(element).setVisible(visible);
}

void TTalmF::SetColour(Element element, drill::Colour colour) {
    SetBackground(Widget(element), ToQColor(colour));
}

void TTalmF::SetEnabled(Element element, bool enabled) {
    QWidget& widget = Widget(element);
    // Qt would hand the focus of a button being disabled on to the next one,
    // which at the end of a game is "Ende": one more Enter from a pupil who
    // expects a new task would close the program. The focus goes nowhere.
    if (!enabled && focusWidget() == &widget) widget.clearFocus();
    widget.setEnabled(enabled);
}

void TTalmF::SetReadOnly(Element element, bool readOnly) {
    if (auto* edit = qobject_cast<QLineEdit*>(&Widget(element))) edit->setReadOnly(readOnly);
}

void TTalmF::Focus(Element element) { Widget(element).setFocus(Qt::OtherFocusReason); }

void TTalmF::Play(drill::Sound sound) { sound_.Play(sound); }

void TTalmF::TileChanged(int index) {
    if (tiles_.Draw(index, game_->Tiles())) {
        accessibility_->TilesChanged(game_->Tiles());
    }
}

void TTalmF::newBClick() {
    game_->NewTask();
    if (recorder_) recorder_->TaskSet();
}

void TTalmF::CheckBClick() {
    const drill::CheckOutcome outcome = game_->CheckAnswer();
    if (recorder_) recorder_->Checked(game_->State(), outcome);
    accessibility_->Announce(outcome);
}

void TTalmF::LoesungEKeyDown(int key) {
    if (IsEnterKey(key)) CheckBClick();
}

void TTalmF::HilfeBClick() {
    SetVisible(Element::DokuM, Widget(Element::DokuM).isHidden());
    Play(drill::Sound::Default);
}

void TTalmF::HintLClick() {
    SetVisible(Element::DokuM, true);
    Play(drill::Sound::Default);
}

void TTalmF::DokuMClick() {
    SetVisible(Element::DokuM, false);
    Play(drill::Sound::Default);
}

void TTalmF::TitelLClick() {
    SetVisible(Element::WidmungM, true);
    Play(drill::Sound::Default);
}

void TTalmF::WidmungMClick() {
    SetVisible(Element::WidmungM, false);
    Play(drill::Sound::Default);
}

void TTalmF::EndeBClick() { close(); }

void TTalmF::Ende2BClick() { close(); }

void TTalmF::Timer1Timer() {
    timer1_->setInterval(TickMs);
    if (endSequence_->Tick()) {
        SetVisible(Element::Ende2B, true);
        Focus(Element::Ende2B);
    }
}

}  // namespace window
