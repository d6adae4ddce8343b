// Compiled into every module of the program (product/module_stamp.h).
#include "product/module_stamp.h"

#include "product/build_stamp.h"

extern "C" const char TalmironModuleStamp[] = PRODUCT_BUILD_STAMP;
