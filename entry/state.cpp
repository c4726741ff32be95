// The program-wide state of quibmnp's report entry (defined in globals.cpp).
#include "entry/state.h"

void resetEntryState() { entry = EntryState{}; }
