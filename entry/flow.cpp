// The entry of one report: the empty form (or the report handed over by quibdrp),
// the page loop of page 1 with its summary and page 2 with its totals, saving the
// confirmed report to the annual file of its year, and printing it.
#include "entry/flow.h"

#include "console/cp437.h"
#include "core/chaining.h"
#include "core/fieldtext.h"
#include "core/figures.h"
#include "core/report.h"
#include "core/rules.h"
#include "core/settings.h"
#include "core/sharing.h"
#include "entry/expenses.h"
#include "entry/meals.h"
#include "entry/pages.h"
#include "entry/routerules.h"
#include "entry/state.h"
#include "printouts/printerready.h"
#include "printouts/printout.h"
#include "ui/abort.h"
#include "ui/lineedit.h"
#include "ui/messages.h"
#include "ui/notice.h"
#include "ui/screen.h"

namespace {

// The report handed over for editing, computed anew with the tables in force: the
// table year it was stored with is kept aside for the summary's note, and meals it
// counted per stretch become the marks of their days.
void takeHandedOverReport() {
    entry.showStored = 1;
    ++messageState.editModeIndicator;
    readHandover(currentReport);
    padBlankFields(currentReport);
    storeText(entry.storedTableYear, fieldText(currentReport.tableYear));
    currentReport.tableYear[0] = '\0';
    if (rulesOf(currentReport).mealEntry == MealEntry::marksPerDay)
        takeStoredMealMarks(computeReportFigures(currentReport, programFigureInputs()));
}

void prepareReport(EntryMode mode) {
    resetEntryState();
    resetReport(currentReport);
    // A new trip shows the currency of the current year's rules from its first field.
    if (mode == EntryMode::handedOver) takeHandedOverReport();
    else chooseRouteRules();
    // Without quib.zwi nothing is remembered and numbering starts at 1.
    lastInputs = LastInputs{};
    readLastInputs();
}

void startPage1() {
    storeText(currentReport.oneDayTrip, "n");
    drawPage1();
    if (entry.showStored) showStoredPage1();
    entry.fieldCounter = firstPage1Field();
    if (!settings.reportNumbers) return;
    if (!entry.showStored) nextReportNumber(currentReport.number);
    putText(1, 6, fieldText(currentReport.number), colours.input);
}

// Page 1 until the summary leads on to page 2: the figures of the report as page 1
// and the summary's answer leave it, worked out each time page 1 is accepted.
ReportFigures runPage1() {
    ReportFigures figures;
    while (entry.page == 1) {
        page1Step();
        if (entry.fieldCounter < firstExpenseField) continue;
        figures = figuresOfPage1(currentReport);
        showSummary(figures);
    }
    return figures;
}

// Page 2 until it is left for page 1 or confirmed. `figures` are those of the report
// as the page before left it, and become the totals' each time page 2 is accepted.
void walkPage2(ReportFigures& figures) {
    while (entry.page == 2) {
        page2Step(figures);
        if (entry.fieldCounter < totalsField) continue;
        figures = figuresOfPage2(currentReport);
        showTotals(figures);
    }
}

void runPage2(ReportFigures& figures) {
    drawPage2();
    computeForeignTrip();
    if (entry.showStored) showStoredExpenses();
    entry.fieldCounter = firstExpenseField;
    walkPage2(figures);
}

// Page 1 and page 2 until the totals are confirmed: `figures` are then those of the
// confirmed report.
void walkPages(ReportFigures& figures) {
    while (entry.page != 0) {
        startPage1();
        figures = runPage1();
        runPage2(figures);
    }
}

void tellNotPrinted() {
    showMessage("Kein Druck, Abrechnung gespeichert, Taste drücken"_cp, MessagePlace::top);
    getKey();
    clearMessage();
}

// The printer-ready test, the "Bitte warten" window and the printout of the saved
// report with the figures its totals were confirmed with.
void printEnteredReport(const TravelReport& report, const ReportFigures& figures) {
    if (waitPrinterReady() != 0) {
        tellNotPrinted();
        return;
    }
    drawNotice({.row = 16, .column = 10, .width = 28, .colour = colours.box},
               {{17, 12, "Abrechnung wird gedruckt"}, {18, 16, "Bitte warten"}});
    if (!printReport(report, figures)) tellNotPrinted();
}

// The edited report is back in its annual file: it may be printed, then quibdrp
// takes over again. Returns only when quibdrp could not be started: 1 when the
// report was printed here.
int handBack(const ReportFigures& figures) {
    drawNotice({.row = 19, .column = 4, .width = 43, .colour = colours.box},
               {{20, 6, "Geänderte Abrechnung drucken?     (j/n)"_cp}});
    const int printed = askYesNo(20, 43, {.onEscape = offerAbort}) == answer::yes;
    if (printed) printEnteredReport(currentReport, figures);
    startProgram("quibdrp", nullptr);
    return printed;
}

// A new report appended, and the memory of quib.zwi written, under one lock. The
// append's opening refuses an annual file that is a link, so the lock needs no look
// at it first; a refused append leaves the report as it was typed (appendRecord
// writes the stored form whatever the report holds).
bool storeNewReport() {
    if (!lockAnnualFiles(AnnualAccess::appending)) return false;
    const bool saved = appendRecord(currentReport);
    if (saved) {
        // The report is the stored one now: the memory of quib.zwi and the printout
        // take its blank fields empty, as the annual file holds them.
        emptyBlankFields(currentReport);
        writeLastInputs();
    }
    unlockAnnualFiles();
    return saved;
}

// The confirmed report into the annual file of its year, with everything that goes
// with the save, under the lock of the annual files. False when the user gave up
// waiting for another program or the change was refused: the report is not saved.
bool storeReport(EntryMode mode) {
    if (mode == EntryMode::newReport) return storeNewReport();
    if (!lockAnnualFiles(AnnualAccess::changing)) return false;
    // From here on the report is the stored one: quib.ueb and the printout take its
    // blank fields empty, as the annual file holds them.
    emptyBlankFields(currentReport);
    // The changed report first takes the place of the unchanged one in quib.ueb,
    // and quib.ueb goes only once it is in the annual file: a crash at any point
    // leaves the report for the next start to put back exactly once. A refused
    // change (told) leaves the report on the screen and in quib.ueb.
    if (!writeHandover(currentReport) || !appendRecord(currentReport)) {
        unlockAnnualFiles();
        return false;
    }
    removeHandover();
    // The changed report is saved: an abort from here on must not put the
    // unchanged one back beside it.
    messageState.editModeIndicator = 0;
    unlockAnnualFiles();
    releaseHandover();
    return true;
}

}  // namespace

void enterReport(EntryMode mode) {
    prepareReport(mode);
    ReportFigures figures;
    walkPages(figures);
    // A save given up while another program held the annual file leaves the report
    // on the totals screen, to be saved again (or changed first).
    while (!storeReport(mode)) {
        entry.page = 2;
        showTotals(figures);
        walkPage2(figures);
        walkPages(figures);
    }
    // An edited report printed at the print question is not printed twice.
    const int printed = mode == EntryMode::handedOver ? handBack(figures) : 0;
    if (settings.immediatePrint && !printed) printEnteredReport(currentReport, figures);
}

