// The printed year and month lists: 126 characters wide in condensed print, a head
// with the address lines and the column titles on every page, one line per listed
// report, a page change after 53 lines (45 on the first page, below its title), and
// the totals block with the date, the signature line and the split by VAT rate.
#include <algorithm>
#include <cstring>

#include "console/console.h"
#include "console/cp437.h"
#include "core/figures.h"
#include "core/numbers.h"
#include "core/report.h"
#include "core/rulechoice.h"
#include "core/rules.h"
#include "core/rules1996.h"
#include "core/settings.h"
#include "lists/linetext.h"
#include "lists/listrun.h"
#include "lists/listtotals.h"
#include "lists/listwork.h"
#include "lists/match.h"
#include "lists/state.h"
#include "printouts/printer.h"
#include "printouts/printout.h"
#include "ui/messages.h"
#include "ui/notice.h"
#include "ui/screen.h"

namespace {

constexpr int firstPageLines = 8;  // the line counter after the head of page 1
constexpr int pageLines = 53;      // a page change when the counter reaches it

bool germanDates() { return settings.dottedDateFormat != 0; }

void boldOn() { printControlCodes(settings.boldOnCodes); }
void boldOff() { printControlCodes(settings.boldOffCodes); }

// A text the user typed, in the printer's character set.
template <std::size_t N>
void printTyped(const char (&text)[N]) {
    char converted[N];
    std::copy(text, text + N, converted);
    converted[N - 1] = '\0';
    toPrinterCharset(converted);
    printText(converted);
}

void printAddressAndTraveller() {
    printWideSeparator();
    printBlanks(30);
    printTyped(headerLines.line1);
    printLine();
    printBlanks(30);
    printTyped(headerLines.line2);
    printLine();
    printWideSeparator();
    if (!oneTravellerListed()) return;
    printText("Reisender:");
    printBlanks(11);
    printText(listSelection.travellerName);
    printLine();
    printText("Abteilung:");
    printBlanks(11);
    printText(listSelection.department);
    printLine();
    printWideSeparator();
}

// The head of the columns, at the start of every page. The names of the amounts
// end over their last digits; a currency of two letters stands beside them ("Brutto
// DM"), a longer one, for which the line holds no room there, on the line above.
void printColumnHead() {
    const bool currencyBeside = std::strlen(listCurrency()) <= 2;
    printAddressAndTraveller();
    printBlanks(6);
    printText("Reise- Reise-");
    printBlanks(57);
    printText("Reisekosten");
    if (!currencyBeside) printFormatted(" %s", listCurrency());
    if (settings.routeAndMileage) {
        printBlanks(currencyBeside ? 10 : 9 - int(std::strlen(listCurrency())));
        printText("gef.");
    }
    printLine();
    printText(settings.reportNumbers ? "Nr." : "   ");
    printBlanks(3);
    printText("Beginn Ziel");
    if (currencyBeside) {
        printBlanks(57);
        printFormatted("Brutto %s MwSt. %s", listCurrency(), listCurrency());
    } else {
        printBlanks(60);
        printText("Brutto    MwSt.");
    }
    printBlanks(6);
    printText(settings.routeAndMileage ? "km" : "  ");
    if (nameColumnsShown()) {
        printBlanks(3);
        printText("Name         Abt.");
    }
    printLine();
    printWideSeparator();
}

void printFirstPageHead() {
    boldOff();
    printControlCodes(settings.condensedOnCodes);
    printMargin();
    printWideDoubleLine();
    boldOn();
    printBlanks(45);
    printText(listRun.titles.list);
    boldOff();
    printLine();
    printColumnHead();
    listRun.page.lineCount = firstPageLines;
    listRun.page.pageNumber = 1;
}

void printNextPageHead() {
    ListPage& page = listRun.page;
    page.lineCount = 0;
    ++page.pageNumber;
    printFormFeed();
    printMargin();
    printWideSeparator();
    printMargin();
    printFormatted("Seite %i    %s", page.pageNumber, page.heading);
    printLine();
    printColumnHead();
    printWideSeparator();
}

// The report's own split by VAT rate, as its reprint works it out. The one place that
// tells the rule sets apart: a report of the 1996 rules is summed straight from its
// fields, one of another set from its figures.
RateSums reportVatSplit(const TravelReport& listed) {
    if (&rulesOf(listed) == &rules1996) return sumByRateOf1996Report(listed, programFigureInputs());
    return sumByRate(computeReportFigures(listed, programFigureInputs()));
}

// The report's split merged into the list's table, in the list's currency.
void mergeReportVatSplit(const TravelReport& listed) {
    RateSums split = reportVatSplit(listed);
    // A report in the list's currency, the most of them, keeps its sums as they are.
    const std::string_view currency = currencyOf(listed);
    for (int slot = 0; slot < split.count && currency != listCurrency(); ++slot) {
        split.net[slot] = convertAmount(split.net[slot], currency, listCurrency());
        split.gross[slot] = convertAmount(split.gross[slot], currency, listCurrency());
    }
    mergeIntoListTable(listRun.vat, split);
}

// At most `width` characters of a text the user typed, in the printer's character
// set, padded with blanks to `padTo`.
template <std::size_t N>
void addTyped(LineText& line, const char (&text)[N], std::size_t width, std::size_t padTo = 0) {
    char converted[N] = {};
    std::memcpy(converted, text, strnlen(text, std::min(width, N - 1)));
    toPrinterCharset(converted);
    line.add(converted);
    const std::size_t length = strlen(converted);
    if (length < padTo) line.addBlanks(padTo - length);
}

// The line of the report, assembled and printed in one piece.
void printListLine(const TravelReport& listed) {
    LineText line;
    addNumberColumn(line, listed);
    line.add("  ");
    line.add(listed.stretches[0].startDate);
    line.add(germanDates() ? " " : "  ");
    addTyped(line, listed.destination, 60, 60);
    line.add("  ");
    addTotalColumns(line, listed);
    addKmColumn(line, listed, settings.routeAndMileage ? 2 : 0);
    if (nameColumnsShown()) {
        line.add("   ");
        addTyped(line, listed.travellerName, 11);
        line.add("  ");
        addTyped(line, listed.department, 9);
    }
    printText(line.view());
    if (settings.vatSplit) mergeReportVatSplit(listed);
    printLine();
    if (++listRun.page.lineCount == pageLines) printNextPageHead();
}

// Without printer codes a printer that gets the bytes cannot be switched to condensed
// print: the user sets it by hand or gives up with Esc.
bool printerSetByHand() {
    showNotice({.row = 5, .column = 3, .width = 52, .colour = colours.prompt, .saveBuffer = 1, .tone = shortErrorTone},
               {{6, 5, "Automatische Druckereinstellung nicht eingestellt"},
                {7, 5, "Drucker muß von Hand auf etwa 160 Zeichen/Zeile ="_cp},
                {8, 5, "   17 oder 20 Zeichen/Zoll (cpi) gesetzt werden"},
                {9, 5, "Zur Fortsetzung eine Taste drücken  ESC bricht ab"_cp}});
    if (keyState.lastKey == key::escape) return false;
    restoreArea(1);
    blankClock(colours.box);
    return true;
}

void tellNotPrinted() {
    showMessage("Kein Druck möglich, Taste drücken"_cp, MessagePlace::bottom);
    getKey();
    clearMessage();
}

void printListedReports() {
    for (;;) {
        const MatchResult result = readNextMatch(0);
        if (result == MatchResult::endOfFile) return;
        if (result == MatchResult::noMatch) continue;
        addToListSums(currentReport);
        printListLine(currentReport);
    }
}

}  // namespace

void printList(ListKind kind) {
    startListRun(kind);
    blankClock(colours.box);
    // The printer may block: the wait window and the stopped clock are shown first.
    platform::presentScreen();
    const bool year = kind == ListKind::year;
    if (!openPrinter(year ? selectionPrintJob("Jahresliste", false) : selectionPrintJob("Monatsliste", true))) {
        closeDataFile(0);
        tellNotPrinted();
        return;
    }
    // A printout drawn on pages takes the pitch its lines need: no printer to set.
    if (!settings.printerCodesOn && !printerRendersPages() && !printerSetByHand()) {
        closePrinter();
        closeDataFile(0);
        return;
    }
    printFirstPageHead();
    printListedReports();
    closeDataFile(0);
    printListTotals();
    printControlCodes(settings.condensedOffCodes);
    closePrinter();
}
