#include "drill/answer.h"
