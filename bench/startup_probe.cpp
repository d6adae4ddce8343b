// The game's entry, as in window/main.cpp, stopped at its first frame.
#include <QApplication>

#include "bench/first_frame.h"
#include "window/desktop_identity.h"
#include "window/german_texts.h"
#include "window/talm_form.h"
#include "worksheet/sheet_command.h"

int main(int argc, char* argv[]) {
    // The worksheet's libraries are linked as in the game, and its check is
    // made, so that what they cost the game's start is measured.
    if (worksheet::AsksForWorksheet(argc, argv)) return 2;
    QApplication application(argc, argv);
    window::IntroduceToDesktop(application);
    window::SpeakGerman(application);
    window::TTalmF talmF;
    bench::QuitAtFirstFrame(talmF);
    talmF.show();
    return application.exec();
}
