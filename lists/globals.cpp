// Everything of quibdrp's own that lives as long as the program, in one place: first
// its records, declared in the header of their concern and defined here; then what
// a unit keeps to itself, defined in that unit and named here. Under each: why it is
// program-wide and what sets it back to its state at the start. The report, the
// settings and the screen's state are the runtime's (common/*/globals.cpp).
// Constants are not listed.
#include "lists/listrun.h"
#include "lists/state.h"

// ---- records ----------------------------------------------------------------------

ListSelection listSelection;
// The year, month, departure day and traveller typed in the dialogs, remembered in
// quib.jhr across runs and offered by every dialog that asks for them again.
// resetQuibdrpState (state.h), at the program's start.

QuibdrpState quibdrp;
// The menu item in use, whether the menu screen is kept in a save buffer, and what
// the search for a report has reached: the menu, the dialogs and the record search
// take up where the last call left. resetQuibdrpState.

ListRun listRun;
// The list in progress: its titles, its sums, the page it has reached and its VAT
// table, which the list's lines, page heads and closing lines each add to as the
// reports are read. resetListRun (listrun.h), when a list starts.

// ---- state a unit keeps to itself --------------------------------------------------
//
// sortprogress.cpp: progress
//     The percentage the sort showed last, so that the screen changes only when it
//     does: the sort calls the display as a plain function for each day it puts in
//     order. Set back when a sort starts (startSortProgress).
