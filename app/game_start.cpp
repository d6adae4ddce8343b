#include "app/game_start.h"

#include <variant>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include "app/command_line.h"
#include "app/mode_loader.h"
#include "language/users_language.h"
#include "product/facts.h"
#include "record/journal_module.h"
#include "window/font_warm_up.h"
#include "window/game_entry.h"

namespace app {
namespace {

// Platforms with no screen a person looks at: a box there would wait for ever.
bool ShowsWindows() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// An assignment double-clicked in a file manager that cannot be played: the
// pupil sees why, in the game's own dress. The reason quotes the file and its
// title as they are, never as markup.
void ShowRefusal(QApplication& application, window::FontConfigurationWarmUp& fonts,
                 const QString& why) {
    if (!ShowsWindows()) return;
    fonts.Wait();
    window::DressAsTheGame(application);
    QMessageBox box(QMessageBox::Critical, QStringLiteral(PRODUCT_NAME), why, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

int StartGame(QApplication& application, window::FontConfigurationWarmUp& fonts) {
    language::SpeakTheUsersLanguage(application);
    const auto answer = AnswerCommandLine(QCoreApplication::arguments(), [&](const QString& why) {
        ShowRefusal(application, fonts, why);
    });
    if (const auto* status = std::get_if<int>(&answer)) {
        // Qt's font database asks for the configuration as the application
        // ends, which must not be while it is still being read.
        fonts.Wait();
        return *status;
    }
    window::GameRequest request = std::get<window::GameRequest>(answer);
    request.JournalModuleFiles = ModuleFiles(QString::fromLatin1(record::JournalModuleName));
    return window::RunGame(application, fonts, request);
}

}  // namespace app
