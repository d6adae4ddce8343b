#include "drill/judge.h"
