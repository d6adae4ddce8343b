#pragma once

#include <memory>
#include <optional>

#include <QStringList>
#include <QWidget>

#include "drill/display.h"
#include "drill/game.h"
#include "drill/random.h"
#include "window/element_builder.h"
#include "window/end_sequence.h"
#include "window/game_pictures.h"
#include "window/tile_board.h"

class QTimer;

namespace record {
class Recorder;
}

namespace window {

class SoundPlayer;
class WindowAccessibility;
struct SystemServices;

// The game's one window. It shows the drill through drill::Display, hands the
// pupil's clicks and keys to the drill, and wires the parts that draw the
// tiles, load the pictures, run the end and speak to screen readers.
class TTalmF final : public QWidget, public drill::Display {
    Q_OBJECT
public:
    // A real run: clock-seeded draws, system sounds, pictures from the
    // folders of PictureFolders.
    TTalmF();
    // `random` and `sound` must outlive the window; each picture is taken from
    // the first of `pictureFolders` that holds a usable one.
    TTalmF(drill::RandomSource& random, SoundPlayer& sound, const QStringList& pictureFolders);
    ~TTalmF() override;

    drill::Game& Drill() { return *game_; }

    // Keeps a learning record of this game from its activation on, written by
    // the journal of the first of `journalModules` that has it, and says so in
    // the title; call before the window is first shown.
    void KeepRecord(const QStringList& journalModules);

    void SetText(drill::Element element, const std::string& text) override;
    std::string Text(drill::Element element) const override;
    void SetVisible(drill::Element element, bool visible) override;
    void SetColour(drill::Element element, drill::Colour colour) override;
    void SetEnabled(drill::Element element, bool enabled) override;
    void SetReadOnly(drill::Element element, bool readOnly) override;
    void Focus(drill::Element element) override;
    void Play(drill::Sound sound) override;
    void TileChanged(int index) override;

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;

public slots:
    void newBClick();
    void CheckBClick();
    void LoesungEKeyDown(int key);
    void HilfeBClick();
    void HintLClick();
    void DokuMClick();
    void TitelLClick();
    void WidmungMClick();
    void EndeBClick();
    void Ende2BClick();
    void Timer1Timer();

private:
    explicit TTalmF(std::unique_ptr<SystemServices> services);

    QWidget& Widget(drill::Element element) const;
    template <typename T>
    T& As(drill::Element element) const;

    void FormCreate();
    void FormActivate();
    void BeginRecord();
    void ConnectHandlers();

    std::unique_ptr<SystemServices> ownedServices_;
    drill::RandomSource& random_;
    SoundPlayer& sound_;
    GamePictures pictures_;
    ElementWidgets elements_{};
    std::unique_ptr<WindowAccessibility> accessibility_;
    QTimer* timer1_ = nullptr;
    std::optional<drill::Game> game_;
    bool activated_ = false;
    TileBoard tiles_;
    std::optional<EndSequence> endSequence_;
    std::optional<QStringList> journalModules_;  // a record is kept
    std::unique_ptr<record::Recorder> recorder_;
};

}  // namespace window
