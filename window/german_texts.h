#pragma once

#include <QString>

class QCoreApplication;

// The game speaks German, and so should what Qt itself shows in it.
namespace window {

// Where Qt's own German texts lie: qtbase_de.qm in Qt's translations folder
// (Debian package qt6-translations-l10n).
QString QtGermanTextsFile();

// Makes German (Germany) the default locale, which screen readers are told
// too, and has Qt show its own texts (the edit menu, for one) in German.
// Without Qt's German texts those stay English and a note on standard error
// says why; the game runs all the same. Returns whether they were loaded.
bool SpeakGerman(QCoreApplication& application);

}  // namespace window
