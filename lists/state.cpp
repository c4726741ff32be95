// quibdrp's program-wide records (defined in globals.cpp).
#include "lists/state.h"

void resetQuibdrpState() {
    listSelection = {};
    quibdrp = {};
}
