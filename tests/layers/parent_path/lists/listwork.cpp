#include "../entry/menu.h"
