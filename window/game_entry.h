#pragma once

#include <QStringList>

#include "record/switch.h"

class QApplication;

namespace window {

class FontConfigurationWarmUp;

// What the game is asked for: whether to keep a learning record, and where the
// record's module (record/journal_module.h) may lie.
struct GameRequest {
    record::RecordFlag Record = record::RecordFlag::None;
    QStringList JournalModuleFiles;
};

// The game from a made application to the end of its event loop: takes German
// for Qt's texts, names the game to the desktop, bounds the style cache, keeps
// a learning record where one is switched on, shows the window and runs it
// until it closes. Returns the exit status. The font configuration, whose
// reading was begun before the application was made, is awaited before the
// window's first text.
int RunGame(QApplication& application, FontConfigurationWarmUp& fonts, const GameRequest& request);

// Prepares an application to show windows as the game does: Qt's texts in
// German and the game's desktop identity. Before its first window.
void DressAsTheGame(QApplication& application);

}  // namespace window
