// Everything of quibmnp's own that lives as long as the program, in one place,
// declared in the header of its concern and defined here, with why it is
// program-wide and what sets it back to its state at the start. The report itself,
// the settings and the screen's state are the runtime's (common/*/globals.cpp); the
// report's figures are no state at all: the flow (flow.cpp) works them out when a
// page is accepted and hands them on. Constants are not listed.
#include "entry/state.h"

EntryState entry;
// Where the entry of a report stands (the main menu's item, the page and field in
// use) and what the pages derive while the user types: the pages, the summary and
// the totals are each called once per field or step by the flow, and take up where
// the last call left. resetEntryState (state.h), at the program's start and at the
// start of every report.
