#pragma once

class QCoreApplication;

// The game speaks German, and so should what Qt itself shows in it.
namespace window {

// Makes German (Germany) the default locale and has Qt show its own texts (the edit menu, for one)
// in German, from qtbase_de.qm in Qt's translations folder (Debian package qt6-translations-l10n).
// Without that file Qt's texts stay English and a note on standard error says why; the game runs
// all the same.
void SpeakGerman(QCoreApplication& application);

}  // namespace window
