// The totals block of a printed list, after its last report line.
#include "lists/listtotals.h"

#include "core/calendar.h"
#include "core/settings.h"
#include "lists/listrun.h"
#include "lists/match.h"
#include "lists/state.h"
#include "printouts/printer.h"
#include "printouts/printout.h"

namespace {

constexpr int maxLineBeforeTotals = 48;

void printSums() {
    const ListSums& sums = listRun.sums;
    printFormatted("Reisekosten Brutto:  %8.2f %s", sums.gross, listCurrency());
    printLine();
    printFormatted("Reisekosten Netto :  %8.2f %s", sums.gross - sums.vat, listCurrency());
    printLine();
    printFormatted("Reisekosten MwSt. :  %8.2f %s", sums.vat, listCurrency());
    printLine();
    if (settings.routeAndMileage) {
        printFormatted("gefahrene Strecke :    %6.0f km", sums.distance);
        printLine();
    }
}

void printSource() {
    if (listRun.kind == ListKind::year)
        printFormatted("Diese Angaben wurden aus den Einzelabrechnungen des Jahres %s ", listSelection.year);
    else
        printFormatted("Diese Angaben wurden aus den Einzelabrechnungen des Monates %s %s ", listRun.titles.month,
                       listSelection.year);
    printSmallUUmlaut();
    printText("bertragen.");
    printLine();
    printLine();
}

// Today, or the return date of the last listed report; a list without reports has
// no return date and shows today.
void printDateAndSignature() {
    printText("Datum: ");
    if (settings.printReturnDate && listRun.anyListed) printDateWithYear(listRun.lastReturnDate);
    else printText(dates.today);
    printBlanks(25);
    printText("Unterschrift:");
    printLine();
    printLine();
}

}  // namespace

void printListTotals() {
    if (listRun.page.lineCount > maxLineBeforeTotals) printFormFeed();
    printWideSeparator();
    printControlCodes(settings.boldOnCodes);
    printText(listRun.titles.totals);
    printControlCodes(settings.boldOffCodes);
    printLine();
    printSums();
    printWideSeparator();
    printLine();
    printSource();
    printDateAndSignature();
    printWideDoubleLine();
    if (settings.vatSplit && !listRun.vat.overflow) {
        buildVatSplitLines(listRun.vat.table);
        printListVatSplit(listRun.vat.table, listRun.page);
    }
    printFormFeed();
}
