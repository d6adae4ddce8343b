#include "window/game_entry.h"

#include <QApplication>

#include "window/command_line.h"
#include "window/desktop_identity.h"
#include "window/german_texts.h"
#include "window/style_cache.h"
#include "window/talm_form.h"

namespace window {

int RunGame(QApplication& application) {
    if (const auto status = AnswerCommandLine(QCoreApplication::arguments())) return *status;
    // Only now: the help and Qt's word on a wrong option stay English, as the
    // manual page has it.
    SpeakGerman(application);
    IntroduceToDesktop();
    BoundStyleCache();
    TTalmF talmF;
    talmF.show();
    return QApplication::exec();
}

}  // namespace window
