// The stamp of a build other than this one.
#include "product/module_stamp.h"

extern "C" const char TalmironModuleStamp[] = "0.9.0+0123456789ab";
