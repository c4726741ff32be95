// Reprinting stored reports, one or a whole year's or month's worth.
#include "lists/reprint.h"

#include "common/allowances.h"
#include "common/messages.h"
#include "common/printout.h"
#include "common/screen.h"
#include "common/settings.h"
#include "lists/match.h"
#include "platform/cp437.h"

bool printStoredReport() {
    computeReportFigures();
    if (printReport()) return true;
    showMessage("Kein Druck, Taste drücken"_cp, MessagePlace::bottom);
    getKey();
    clearMessage();
    return false;
}

void printAllReports() {
    for (;;) {
        const MatchResult result = readNextMatch(0);
        if (result == MatchResult::endOfFile) break;
        if (result == MatchResult::noMatch) continue;
        // A printer that stays unusable ends the batch as Esc does.
        if (waitPrinterReady() != 0 || !printStoredReport()) break;
    }
    closeDataFile(0);
}
