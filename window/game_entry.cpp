#include "window/game_entry.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>

#include "record/places.h"
#include "record/switch.h"

#include "language/users_language.h"
#include "window/desktop_identity.h"
#include "window/font_warm_up.h"
#include "window/fonts.h"
#include "window/style_cache.h"
#include "window/talm_form.h"

namespace window {

int RunGame(QApplication& application, FontConfigurationWarmUp& fonts, const GameRequest& request) {
    DressAsTheGame(application);
    BoundStyleCache();
    fonts.Wait();
    // The answer box lays its empty text out in the application's font while it
    // is made, before it takes the window's; with the window's font as the
    // application's for that moment, the start loads no font the window never
    // shows. Qt's own dialogs and menus keep the desktop's font.
    const QFont desktopFont = QApplication::font();
    QApplication::setFont(WindowFont());
    TTalmF talmF;
    QApplication::setFont(desktopFont);
    if (request.Assignment) talmF.PlayAssignment(*request.Assignment, request.JournalModuleFiles);
    // Read only now: with the record off, the game reads and writes nothing of it.
    if (record::RecordingSwitchedOn(request.Record, record::ConfigFiles()))
        talmF.KeepRecord(request.JournalModuleFiles);
    talmF.show();
    const int status = QApplication::exec();
    // The record's thread may still be inside Qt SQL on a disk that stalled at
    // the close; it must not see the application and the SQL driver torn down
    // under it, and the pupil must not wait for the disk. The process ends
    // here, as a kill would end it, which the record's file survives whole:
    // each entry is a transaction of its own.
    if (talmF.RecordLingering()) {
        std::fflush(stdout);
        std::_Exit(status);
    }
    return status;
}

void DressAsTheGame(QApplication& application) {
    language::SpeakTheUsersLanguage(application);
    IntroduceToDesktop();
}

}  // namespace window
