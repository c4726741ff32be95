// Putting back the report of an interrupted edit. Every step of the edit round
// trip writes in an order that makes this safe: quib.ueb always holds the version
// that is to end up in the annual file (written in one step before the annual
// file changes), and it goes only once that version is in the annual file. So the
// report is either in the annual file already, byte for byte, or only in quib.ueb.
#include "ui/recovery.h"

#include "console/cp437.h"
#include "core/report.h"
#include "ui/messages.h"
#include "ui/screen.h"

void recoverPendingHandover() {
    discardUnfinishedHandover();
    if (!handoverPending()) return;
    TravelReport pending;
    readHandover(pending);
    if (!annualFileHolds(pending)) appendRecord(pending);
    removeHandover();
    showMessage("Unterbrochene Änderung: Abrechnung wieder in Jahresdatei, Taste drücken"_cp, MessagePlace::top);
    getKey();
    clearMessage();
}
