#include <cstdio>
#include <cstdlib>
#include <variant>

#include <QApplication>

#include "app/command_line.h"
#include "app/game_start.h"
#include "app/mode_loader.h"
#include "app/words.h"
#include "language/users_language.h"
#include "mode_contract/raw_arguments.h"
#include "product/facts.h"
#include "window/font_warm_up.h"

namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Without a display Qt aborts with a message about platform plugins that a
// pupil's helper cannot act on; say what is wrong and how to run it anyway.
bool HasDisplay(int argc, char* argv[]) {
    return IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") ||
           mode_contract::NamesOption(argc, argv, {"platform"});
}

}  // namespace

int main(int rawCount, char* rawValues[]) {
    mode_contract::GuardedArguments guarded(rawCount, rawValues);
    int& argc = guarded.Count();
    char** argv = guarded.Values();
    if (mode_contract::AsksForMode(argc, argv, {"worksheet"}))
        return app::RunModeModule(QStringLiteral("worksheet"), argc, argv, HasDisplay(argc, argv));
    if (mode_contract::AsksForMode(argc, argv, {"results", "csv", "pdf"}))
        return app::RunModeModule(QStringLiteral("results"), argc, argv, HasDisplay(argc, argv));
    if (!HasDisplay(argc, argv)) {
        // Help, version and deleting the record need no display: an admin may ask
        // over a remote shell.
        QCoreApplication application(argc, argv);
        language::SpeakTheUsersLanguage(application);
        const auto answer = app::AnswerCommandLine(QCoreApplication::arguments());
        if (const auto* status = std::get_if<int>(&answer)) return *status;
        const QString noDisplay = app::Words::tr(
            "%1: kein Bildschirm (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); "
            "ohne Desktop startet es mit: xvfb-run -a %1\n");
        std::fputs(noDisplay.arg(QStringLiteral(PRODUCT_PROGRAM)).toLocal8Bit().constData(),
                   stderr);
        return 1;
    }
    window::FontConfigurationWarmUp fonts;
    // Qt takes its own options (-platform, -display, ...) out of the arguments.
    QApplication application(argc, argv);
    return app::StartGame(application, fonts);
}
