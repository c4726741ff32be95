// Putting back the report of an interrupted edit. Every step of the edit round
// trip writes in an order that makes this safe: quib.ueb always holds the version
// that is to end up in the annual file (written in one step before the annual
// file changes), and it goes only once that version is in the annual file. So the
// report is either in the annual file already, byte for byte, or only in quib.ueb.
// A quib.ueb that a running program edits is that program's and stays.
#include "ui/recovery.h"

#include "console/cp437.h"
#include "core/report.h"
#include "ui/messages.h"
#include "ui/screen.h"

void recoverPendingHandover() {
    if (putBackUnheldHandover() != Recovery::putBack) return;
    showMessage("Unterbrochene Änderung: Abrechnung wieder in Jahresdatei, Taste drücken"_cp, MessagePlace::top);
    getKey();
    clearMessage();
}

void tellHandoverHeldElsewhere() {
    showMessage("Eine andere Abrechnung wird gerade geändert, Taste drücken"_cp, MessagePlace::bottom);
    getKey();
    clearMessage();
}
