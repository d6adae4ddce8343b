// The worksheet as a mode of the program, loaded only when asked for.
#include "app/mode_contract.h"
#include "worksheet/sheet_command.h"

extern "C" int RunMode(int& argc, char* argv[], bool hasDisplay, app::DressWindows dressWindows) {
    return worksheet::RunWorksheetCommand(argc, argv, hasDisplay, dressWindows);
}
