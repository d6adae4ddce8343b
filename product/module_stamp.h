#pragma once

#include <QtGlobal>

// Every module of the program exports the build it belongs to: the version,
// and the commit where the build had one. A module of another build or version
// may expect another program on the other side of its entry point, so the
// loader (product/module_symbol.h) compares stamps before it resolves anything.
// The build compiles the definition (product/module_stamp.cpp) into each module.
extern "C" Q_DECL_EXPORT const char TalmironModuleStamp[];

namespace product {

inline constexpr const char* ModuleStampName = "TalmironModuleStamp";

}  // namespace product
