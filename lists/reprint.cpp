// Reprinting stored reports, one or a whole year's or month's worth.
#include "lists/reprint.h"

#include "console/cp437.h"
#include "core/figures.h"
#include "core/settings.h"
#include "lists/listrun.h"
#include "lists/match.h"
#include "lists/state.h"
#include "printouts/printer.h"
#include "printouts/printerready.h"
#include "printouts/printout.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

void sayNotPrinted() {
    showMessage("Kein Druck, Taste drücken"_cp, MessagePlace::bottom);
    getKey();
    clearMessage();
}

}  // namespace

bool printStoredReport(const TravelReport& stored) {
    if (printReport(stored, computeReportFigures(stored, programFigureInputs()))) return true;
    sayNotPrinted();
    return false;
}

void printAllReports() {
    bool inJob = false;
    for (;;) {
        const MatchResult result = readNextMatch(0);
        if (result == MatchResult::endOfFile) break;
        if (result == MatchResult::noMatch) continue;
        // A printer that stays unusable ends the batch as Esc does.
        if (waitPrinterReady() != 0) break;
        // The reports of one run are one printout: one PDF file, one queue job.
        if (!inJob)
            inJob = beginPrintJob(selectionPrintJob("Abrechnungen", quibdrp.menuChoice == 5));
        if (!printStoredReport(currentReport)) break;
    }
    if (inJob && !endPrintJob()) sayNotPrinted();
    closeDataFile(0);
}
