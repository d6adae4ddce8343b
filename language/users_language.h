#pragma once

class QCoreApplication;

// The program speaks German, and English to a user whose language is English.
namespace language {

// Speaks the user's language from here on, once per application: English when
// the first of the user's languages, as Qt reads them from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG, is English, German for any other, C and POSIX
// included. Makes it the default locale (German of Germany; English of the
// user's country) and installs the program's English texts, or, in German,
// Qt's own German texts (the edit menu, the command line's words) from
// qtbase_de.qm in Qt's translations folder (Debian package
// qt6-translations-l10n). Without that file Qt's texts stay English and a note
// on standard error says why; the program runs all the same.
void SpeakTheUsersLanguage(QCoreApplication& application);

}  // namespace language
