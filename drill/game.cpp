#include "drill/game.h"
