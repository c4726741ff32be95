#include "entry/menu.h"
