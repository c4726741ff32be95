// The program-wide state of quibdrp: the remembered selection of the dialogs, the
// menu item in use and the flags that the menu, the dialogs and the record test
// share.
#pragma once

// The selection typed in the dialogs, remembered across runs in quib.jhr.
struct ListSelection {
    char year[5] = {};
    char month[3] = {};          // always two digits, "01" to "12"
    char departureDay[7] = {};   // tt.mm. or mm-tt, by the date form
    char travellerName[31] = {};
    char department[31] = {};
};
extern ListSelection listSelection;

// The item "0 = Zur Auswahl zurück" as a menu choice.
inline constexpr int returnChoice = 10;

struct QuibdrpState {
    int menuChoice = 1;          // 1 to 9, returnChoice for "0"
    int menuDrawn = 0;           // the menu screen is kept in save buffer 3
    int perTravellerFilter = 0;  // only the reports of the wanted traveller match
    // Records read by readNextMatch(1) since the search began. An annual file may
    // hold more than 32767 reports: a 16-bit count would name the wrong one.
    int recordPosition = 0;
};
extern QuibdrpState quibdrp;

void resetQuibdrpState();
