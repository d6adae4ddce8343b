#pragma once

#include <QtGlobal>

class QApplication;

// The worksheet and the evaluation are modes of the program that bring
// libraries of their own (printing, charts). Each lives in a module that the
// program loads only when its mode is asked for, so that the game's start
// does not load those libraries. This is the one function a mode's module
// exports, as an unmangled symbol, beside the build stamp every module
// carries (product/module_stamp.h).
namespace mode_contract {

// Prepares an application for showing windows as the game's: German texts,
// the desktop identity.
using DressWindows = void (*)(QApplication& application);

inline constexpr const char* ModeEntryName = "RunMode";

}  // namespace mode_contract

// Runs the mode from the program's raw arguments (mode_contract/raw_arguments.h),
// making its own application (on the offscreen platform when `hasDisplay` is
// false and the mode needs no screen). Returns the exit status. Declared here
// for both sides: a module that defines it with another signature does not
// compile, and the program calls it by this declaration's type.
extern "C" Q_DECL_EXPORT int RunMode(int& argc, char* argv[], bool hasDisplay,
                                     mode_contract::DressWindows dressWindows);
