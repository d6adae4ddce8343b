// A module's entry point for the loader's tests; its stamp comes from the
// build (product/module_stamp.cpp), from foreign_stamp.cpp, or from nowhere.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int TestModuleEntry() { return 42; }
