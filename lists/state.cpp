// quibdrp's program-wide records.
#include "lists/state.h"

ListSelection listSelection;
QuibdrpState quibdrp;

void resetQuibdrpState() {
    listSelection = {};
    quibdrp = {};
}
