#pragma once

class QApplication;

// The worksheet and the evaluation are modes of the program that bring
// libraries of their own (printing, charts). Each lives in a module that the
// program loads only when its mode is asked for, so that the game's start
// does not load those libraries. This is the one function a mode's module
// exports, as an unmangled symbol.
namespace window {

// Prepares an application for showing windows as the game's: German texts,
// the desktop identity.
using DressWindows = void (*)(QApplication& application);

// Runs the mode from the program's raw arguments, making its own application
// (on the offscreen platform when `hasDisplay` is false and the mode needs no
// screen). Returns the exit status.
using ModeEntry = int (*)(int& argc, char* argv[], bool hasDisplay, DressWindows dressWindows);

inline constexpr const char* ModeEntryName = "RunMode";

}  // namespace window
