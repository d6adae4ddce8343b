#pragma once

#include <gtest/gtest.h>

#include <string>

namespace drill::test {

// How a scripted source fails the running GoogleTest test; the test goes on,
// so that it can report more.
inline void FailOnStrayDraw(const std::string& what) { ADD_FAILURE() << what; }

}  // namespace drill::test
