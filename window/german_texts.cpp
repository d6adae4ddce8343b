/*
 * Sets the default locale and installs Qt's German translator. The locale comes first and stands
 * even when the texts cannot be loaded, so what follows the default locale, such as the writing of
 * numbers, is German either way.
 */
#include "window/german_texts.h"

#include <cstdio>
#include <memory>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "product/facts.h"

namespace window {
namespace {

QString QtGermanTextsFile() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
}

}  // namespace

void SpeakGerman(QCoreApplication& application) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QtGermanTextsFile()) ||
        !QCoreApplication::installTranslator(translator.get())) {
        std::fprintf(stderr,
                     PRODUCT_PROGRAM
                     ": Qt's German texts (%s) could not be loaded; Qt's own texts stay English\n",
                     QtGermanTextsFile().toLocal8Bit().constData());
        // The translator is still owned by the unique_ptr here, which deletes it on return.
        return;
    }
    // The application owns it from here; a translator removes itself when it goes.
    translator.release()->setParent(&application);
}

}  // namespace window
