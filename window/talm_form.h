#pragma once

#include <memory>
#include <optional>

#include <QStringList>
#include <QWidget>

#include "drill/game.h"
#include "drill/random.h"
#include "window/assignment_session.h"
#include "window/element_display.h"
#include "window/end_sequence.h"
#include "window/game_pictures.h"

class QMessageBox;
class QTimer;

namespace record {
class Recorder;
}

namespace window {

class SoundPlayer;
struct SystemServices;

// The game's one window. It wires the pupil's clicks, keys and the timer to
// the drill, whose display lays the elements out in this window, and starts
// the pictures and the end.
class TTalmF final : public QWidget {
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
    ElementDisplay& Elements() { return *display_; }

    // Keeps a learning record of this game from its activation on, written by
    // the journal of the first of `journalModules` that has it, and says so in
    // the title; call before the window is first shown.
    void KeepRecord(const QStringList& journalModules);
    // Plays the assignment instead of the free game, and hands the work in
    // after every check through the record's module, the first of
    // `journalModules` that has it; call before the window is first shown.
    void PlayAssignment(AssignmentToPlay toPlay, const QStringList& journalModules);
    // Whether the record's or the hand-in's close gave up waiting for a
    // stalled disk, which may still hold its thread up after the window is gone.
    bool RecordLingering() const;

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

    void FormCreate();
    void FormActivate();
    void BeginRecord();
    void BeginHandIn();
    QString PlainTitle() const;
    QMessageBox* Tell(const QString& text);
    void TellAssignmentDone(const QString& message);
    void ConnectHandlers();

    std::unique_ptr<SystemServices> ownedServices_;
    drill::RandomSource& random_;
    GamePictures pictures_;
    std::unique_ptr<ElementDisplay> display_;
    QTimer* timer1_ = nullptr;
    std::optional<drill::Game> game_;
    bool activated_ = false;
    std::optional<EndSequence> endSequence_;
    std::optional<QStringList> journalModules_;  // a record is kept
    std::unique_ptr<record::Recorder> recorder_;
    std::unique_ptr<AssignmentSession> assignment_;
};

}  // namespace window
