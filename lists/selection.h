// The dialogs that choose what a menu item works on: the traveller dialog
// "Bearbeitung gesamt?", the selection dialog (year, month or departure day), and
// the file quib.jhr that remembers the last selection across runs.
#pragma once

// 0 when the dialog was completed, 1 when the user left it with Esc.
int askTraveller();
// For the menu choice 1 to 9; on completion the annual file of the year is open for
// reading in slot 0.
int askSelection(int choice);

// quib.jhr: a missing or unreadable file leaves the selection empty, one that cannot
// be written is not remembered; neither is told.
void readSelectionFile();
void writeSelectionFile();
