#include "window/game_entry.h"

#include <variant>

#include <QApplication>

#include "record/places.h"
#include "record/switch.h"

#include "window/command_line.h"
#include "window/desktop_identity.h"
#include "window/german_texts.h"
#include "window/style_cache.h"
#include "window/talm_form.h"

namespace window {

int RunGame(QApplication& application) {
    const auto answer = AnswerCommandLine(QCoreApplication::arguments());
    if (const auto* status = std::get_if<int>(&answer)) return *status;
    // Only now: the help and Qt's word on a wrong option stay English, as the
    // manual page has it.
    SpeakGerman(application);
    IntroduceToDesktop();
    BoundStyleCache();
    TTalmF talmF;
    // Read only now: with the record off, the game reads and writes nothing of it.
    if (record::RecordingSwitchedOn(std::get<GameRequest>(answer).Record, record::ConfigFiles()))
        talmF.KeepRecord();
    talmF.show();
    return QApplication::exec();
}

}  // namespace window
