#pragma once

#include <QStringList>

class QCoreApplication;

// The program speaks German, and English to a user whose language is English.
namespace window {

enum class Language { German, English };

// The language for a user's languages in their order of preference, as Qt
// reads them from LANGUAGE, LC_ALL, LC_MESSAGES and LANG: English when the
// first is English, German for any other, C and POSIX included.
Language LanguageFor(const QStringList& uiLanguages);

// Speaks the user's language from here on, once per application: makes it the
// default locale (German of Germany; English of the user's country) and
// installs the program's English texts, or, in German, Qt's own German texts
// (the edit menu, the command line's words) from qtbase_de.qm in Qt's
// translations folder (Debian package qt6-translations-l10n). Without that
// file Qt's texts stay English and a note on standard error says why; the
// program runs all the same.
void SpeakTheUsersLanguage(QCoreApplication& application);

}  // namespace window
