#include "app/game_start.h"

#include <variant>

#include <QApplication>
#include <QCoreApplication>

#include "app/command_line.h"
#include "app/mode_loader.h"
#include "language/users_language.h"
#include "record/journal_module.h"
#include "window/font_warm_up.h"
#include "window/game_entry.h"

namespace app {

int StartGame(QApplication& application, window::FontConfigurationWarmUp& fonts) {
    language::SpeakTheUsersLanguage(application);
    const auto answer = AnswerCommandLine(QCoreApplication::arguments());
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
