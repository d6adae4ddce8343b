#pragma once

#include <functional>

class QApplication;

namespace worksheet {

// The program as the worksheet maker: --worksheet FILE.pdf writes the file,
// on the offscreen platform when there is no display; --worksheet alone opens
// the dialog, after `dressWindows` has prepared the application for showing
// windows. Returns the exit status: 2 for a command line or a file it cannot
// take, 1 for a dialog without a display.
int RunWorksheetCommand(int& argc, char* argv[], bool hasDisplay,
                        const std::function<void(QApplication&)>& dressWindows);

}  // namespace worksheet
