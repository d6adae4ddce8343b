#include "drill/problem.h"
