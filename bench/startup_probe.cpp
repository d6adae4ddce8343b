// The game's entry, as in window/main.cpp, stopped at its first frame.
#include <QApplication>

#include "bench/first_frame.h"
#include "window/desktop_identity.h"
#include "window/german_texts.h"
#include "window/talm_form.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    window::IntroduceToDesktop(application);
    window::SpeakGerman(application);
    window::TTalmF talmF;
    bench::QuitAtFirstFrame(talmF);
    talmF.show();
    return application.exec();
}
