// The actions on one report of the annual file (menu items 1 to 3): the search by
// departure day, then the hand-over for editing, the deletion or the reprint.
#pragma once

enum class SingleAction { none, handedOver };

// For choice 1, 2 or 3, after the selection dialog. handedOver: the report is in
// quib.ueb and out of the annual file; quibmnp is to edit it.
SingleAction searchAndAct(int choice);

// After a failed start of quibmnp with a report handed over: the report goes back
// from quib.ueb into its annual file, quib.ueb is removed, the hand-over let go,
// and the user is told.
void takeBackHandover();
