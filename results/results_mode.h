#pragma once

#include <QtGlobal>

#include "window/mode_module.h"

// The evaluation as a mode of the program, in a module of its own: reads the
// records named after --results (the user's own without a name), then writes
// --csv and --pdf and exits, or, without either, opens the window
// "Auswertung" (an empty overview for a user without a record of their own).
// Returns the exit status: 0 when a record was read or the empty overview
// shown, 2 when none was or the options are wrong, 1 when a file could not be
// written or there is no display for the window.
extern "C" Q_DECL_EXPORT int RunMode(int& argc, char* argv[], bool hasDisplay,
                                     window::DressWindows dressWindows);
