#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "drill/assignment.h"

#include "record/switch.h"

class QApplication;

namespace window {

class FontConfigurationWarmUp;

// An assignment to play, and the folder of its file, from which its hand-in
// folder is found.
struct AssignmentToPlay {
    drill::Assignment Assignment;
    QString Folder;
};

// What the game is asked for: whether to keep a learning record, an assignment
// to play instead of the free game, and where the record's module
// (record/journal_module.h), which also writes hand-ins, may lie.
struct GameRequest {
    record::RecordFlag Record = record::RecordFlag::None;
    std::optional<AssignmentToPlay> Assignment;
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
