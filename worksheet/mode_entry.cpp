// The worksheet as a mode of the program, loaded only when asked for.
#include "mode_contract/entry.h"
#include "worksheet/sheet_command.h"

extern "C" int RunMode(int& argc, char* argv[], bool hasDisplay,
                       mode_contract::DressWindows dressWindows) {
    return worksheet::RunWorksheetCommand(argc, argv, hasDisplay, dressWindows);
}
