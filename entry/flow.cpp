// The entry of one report: the empty form (or the report handed over by quibdrp),
// the page loop of page 1 with its summary and page 2 with its totals, saving the
// confirmed report to the annual file of its year, and printing it.
#include "entry/flow.h"

#include "console/cp437.h"
#include "core/chaining.h"
#include "core/fieldtext.h"
#include "core/figures.h"
#include "core/report.h"
#include "core/settings.h"
#include "entry/expenses.h"
#include "entry/pages.h"
#include "entry/state.h"
#include "printouts/printerready.h"
#include "printouts/printout.h"
#include "ui/abort.h"
#include "ui/lineedit.h"
#include "ui/messages.h"
#include "ui/notice.h"
#include "ui/screen.h"

namespace {

void prepareReport(EntryMode mode) {
    resetEntryState();
    resetReport(report);
    if (mode == EntryMode::handedOver) {
        entry.showStored = 1;
        ++messageState.editModeIndicator;
        readHandover(report);
        padBlankFields(report);
    }
    // Without quib.zwi nothing is remembered and numbering starts at 1.
    lastInputs = LastInputs{};
    readLastInputs();
}

void startPage1() {
    storeText(report.oneDayTrip, "n");
    drawPage1();
    if (entry.showStored) showStoredPage1();
    entry.fieldCounter = firstPage1Field();
    if (!settings.reportNumbers) return;
    if (!entry.showStored) nextReportNumber(report.number);
    putText(1, 6, fieldText(report.number), colours.input);
}

void runPage1() {
    while (entry.page == 1) {
        page1Step();
        if (entry.fieldCounter >= firstExpenseField) showSummary();
    }
}

void runPage2() {
    drawPage2();
    computeForeignTrip();
    if (entry.showStored) showStoredExpenses();
    entry.fieldCounter = firstExpenseField;
    while (entry.page == 2) {
        page2Step();
        if (entry.fieldCounter >= totalsField) showTotals();
    }
}

// The edited report is back in its annual file: it may be printed, then quibdrp
// takes over again. Returns only when quibdrp could not be started: 1 when the
// report was printed here.
int handBack() {
    drawNotice({.row = 19, .column = 4, .width = 43, .colour = colours.box},
               {{20, 6, "Geänderte Abrechnung drucken?     (j/n)"_cp}});
    const int printed = askYesNo(20, 43, {.onEscape = offerAbort}) == answer::yes;
    if (printed) printCurrentReport();
    startProgram("quibdrp", nullptr);
    return printed;
}

// 1 when the report has been printed on the way.
int saveReport(EntryMode mode) {
    // From here on the report is the stored one: the memory of quib.zwi and the
    // printout take its blank fields empty, as the annual file holds them.
    emptyBlankFields(report);
    if (mode == EntryMode::newReport) {
        appendRecord(report);
        writeLastInputs();
        return 0;
    }
    // The changed report first takes the place of the unchanged one in quib.ueb,
    // and quib.ueb goes only once it is in the annual file: a crash at any point
    // leaves the report for the next start to put back exactly once.
    writeHandover(report);
    appendRecord(report);
    removeHandover();
    // The changed report is saved: an abort from here on must not put the
    // unchanged one back beside it.
    messageState.editModeIndicator = 0;
    return handBack();
}

void tellNotPrinted() {
    showMessage("Kein Druck, Abrechnung gespeichert, Taste drücken"_cp, MessagePlace::top);
    getKey();
    clearMessage();
}

}  // namespace

void enterReport(EntryMode mode) {
    prepareReport(mode);
    while (entry.page != 0) {
        startPage1();
        runPage1();
        runPage2();
    }
    // An edited report printed at the print question is not printed twice.
    const int printed = saveReport(mode);
    if (settings.immediatePrint && !printed) printCurrentReport();
}

void printCurrentReport() {
    if (waitPrinterReady() != 0) {
        tellNotPrinted();
        return;
    }
    drawNotice({.row = 16, .column = 10, .width = 28, .colour = colours.box},
               {{17, 12, "Abrechnung wird gedruckt"}, {18, 16, "Bitte warten"}});
    if (!printReport(report, computeReportFigures(report, programFigureInputs()))) tellNotPrinted();
}
