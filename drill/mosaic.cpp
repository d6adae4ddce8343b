#include "drill/mosaic.h"
