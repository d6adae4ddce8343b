#include "language/users_language.h"

#include <cstdio>
#include <memory>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include "product/facts.h"

namespace language {
namespace {

// Set on the application once its language is spoken: the game, a mode and
// the command line may each ask, and a translator installed twice is looked
// up twice.
constexpr const char* SpokenProperty = "talmironLanguageSpoken";

// The program's own English texts, built into it.
const QString EnglishTexts = QStringLiteral(":/translations/english.qm");
// The German forms of the program's counted texts, "1 Aufgabe", built into it.
const QString GermanCounts = QStringLiteral(":/translations/german.qm");

QString QtGermanTextsFile() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
}

// `failure` is said on standard error, with the file's name for its %s, when
// the file cannot be loaded.
void Install(QCoreApplication& application, const QString& file, const char* failure) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file) || !QCoreApplication::installTranslator(translator.get())) {
        std::fprintf(stderr, failure, file.toLocal8Bit().constData());
        return;
    }
    // The application owns it from here; a translator removes itself when it goes.
    translator.release()->setParent(&application);
}

bool SpeaksEnglish(const QStringList& uiLanguages) {
    return !uiLanguages.isEmpty() && QLocale(uiLanguages.front()).language() == QLocale::English;
}

}  // namespace

void SpeakTheUsersLanguage(QCoreApplication& application) {
    if (application.property(SpokenProperty).toBool()) return;
    application.setProperty(SpokenProperty, true);
    const QLocale user = QLocale::system();
    if (SpeaksEnglish(user.uiLanguages())) {
        QLocale::setDefault(QLocale(QLocale::English, user.language() == QLocale::English
                                                          ? user.territory()
                                                          : QLocale::UnitedStates));
        // Said in English: the texts that would translate it are what is missing.
        Install(application, EnglishTexts,
                PRODUCT_PROGRAM ": the program's English texts (%s) could not be loaded\n");
        return;
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Install(application, GermanCounts,
            PRODUCT_PROGRAM ": die deutschen Zahlformen (%s) ließen sich nicht laden\n");
    // Said to a German user, in the program's own German.
    Install(application, QtGermanTextsFile(),
            PRODUCT_PROGRAM
            ": Qts deutsche Texte (%s) ließen sich nicht laden; Qts eigene Texte "
            "bleiben englisch\n");
}

}  // namespace language
