// The printout of one report: the signed paper form with the address header, the
// trip, the meal deductions, the odometer, the amounts table, the grand total, date
// and signature line, and (when set) the split of the total by VAT rate.
#include "printouts/printout.h"

#include <algorithm>

#include "console/console.h"
#include "core/allowances.h"
#include "core/calendar.h"
#include "core/numbers.h"
#include "core/report.h"
#include "core/settings.h"
#include "printouts/printer.h"
#include "ui/screen.h"

namespace {

// The "Neues Land" rows and the expense rows in use, kept inside the arrays.
int extraCountries() { return std::clamp(trip.extraCountries, 0, stretchCount - 1); }
int expenseRowsInUse() { return std::clamp(trip.expenseLineCount, 0, expenseRowCount); }

void boldOn() { printControlCodes(settings.boldOnCodes); }
void boldOff() { printControlCodes(settings.boldOffCodes); }

// The texts the user typed, which the printer's character set may have to change.
void convertUserTexts(void (*convert)(char*)) {
    convert(headerLines.line1);
    convert(headerLines.line2);
    convert(report.purpose);
    convert(report.destination);
    if (settings.multipleTravellers) {
        convert(report.travellerName);
        convert(report.department);
    }
    for (int i = 0; i <= extraCountries(); ++i) convert(report.stretches[i].country);
    for (int row = 0; row < expenseRowsInUse(); ++row) convert(report.expenses[row].expenseText);
}

// Gross, net and VAT, each in its 8-character column; the first column starts 35
// characters after the margin when the label and its blanks take 35.
void printAmountColumns(double gross, double vat) {
    printFormatted("%8.2f DM  %8.2f DM  %8.2f DM", gross, gross - vat, vat);
}

void printHeaderAndTitle() {
    boldOff();
    printMargin();
    printTextLine(headerLines.line1);
    printTextLine(headerLines.line2);
    printSeparator();
    boldOn();
    printBlanks(23);
    printText("Reiseabrechnung");
    if (settings.reportNumbers) printFormatted("  Nr.: %i", int(textToInteger(report.number)));
    boldOff();
    printLine();
    printSeparator();
}

void printTraveller() {
    if (settings.multipleTravellers) {
        printFormatted("Name:    %s", report.travellerName);
        printLine();
        printFormatted("Abt.:    %s", report.department);
        printLine();
        printLine();
    }
    printText("Reiseanla");
    printSharpS();
    printFormatted(": %s", report.purpose);
    printLine();
    boldOn();
    printFormatted("Reiseziel:  %s", report.destination);
    printLine();
    printLine();
}

// Departure, the start of every further country, and the return.
void printJourney() {
    printText("Abreise:    ");
    printDateWithYear(report.stretches[0].startDate);
    printFormatted("   %s Uhr", report.departureTime);
    boldOff();
    printFormatted("    Land:  %s", report.stretches[0].country);
    printLine();
    for (int i = 1; i <= extraCountries(); ++i) {
        printText("ab          ");
        printDateWithYear(report.stretches[i].startDate);
        printFormatted("   00.00 Uhr    Land:  %s", report.stretches[i].country);
        printLine();
    }
    boldOn();
    printText("R");
    printSmallUUmlaut();
    printText("ckkehr:   ");
    printDateWithYear(report.returnDate);
    printFormatted("   %s Uhr", report.returnTime);
    boldOff();
}

// One stretch's deductions; the country always starts 43 characters after the margin.
void printDeductionLine(const Stretch& stretch) {
    const long breakfasts = textToInteger(stretch.breakfasts);
    const long mainMeals = textToInteger(stretch.mainMeals);
    printLine();
    if (breakfasts != 0) {
        printFormatted("%2.0f Fr", double(breakfasts));
        printSmallUUmlaut();
        printText("hst");
        printSmallUUmlaut();
        printText("ck");
        if (mainMeals != 0) printText(", ");
        else printBlanks(31);
    }
    if (mainMeals != 0) printFormatted("%2.0f Mittag- oder Abendessen   ", double(mainMeals));
    if (breakfasts == 0) printBlanks(14);
    printFormatted("%s", stretch.country);
}

bool hasDeductions(const Stretch& stretch) {
    return textToInteger(stretch.breakfasts) != 0 || textToInteger(stretch.mainMeals) != 0;
}

void printMealDeductions() {
    const auto end = report.stretches + extraCountries() + 1;
    if (std::none_of(report.stretches, end, hasDeductions)) return;
    printLine();
    printLine();
    printText("Vom Tagegeld sind abgezogen:");
    std::for_each(report.stretches, end, [](const Stretch& stretch) {
        if (hasDeductions(stretch)) printDeductionLine(stretch);
    });
}

void printOdometer() {
    const double departure = textToDouble(report.kmAtDeparture);
    const double arrival = textToDouble(report.kmAtReturn);
    if (arrival == departure) return;
    printLine();
    printLine();
    printFormatted("km-Stand Abfahrt: %.0f    R", departure);
    printSmallUUmlaut();
    printFormatted("ckkehr: %.0f    gef. km: %.0f", arrival, arrival - departure);
}

void printItemLines() {
    printText("Tagegeld");
    if (report.perDiemZeroed[0] == 'j') {
        printText(" (auf Null gesetzt)");
    } else {
        printBlanks(27);
        printAmountColumns(amounts.perDiemTotal, amounts.perDiemVatTotal);
    }
    printLine();
    if (amounts.overnightTotal != 0) {
        printCapitalUUmlaut();
        printText("bernachtungspauschale");
        printBlanks(13);
        printAmountColumns(amounts.overnightTotal, amounts.overnightVatTotal);
        printLine();
    }
    for (int row = 0; row < expenseRowsInUse(); ++row) {
        printFormatted("%-30.30s     ", report.expenses[row].expenseText);
        printAmountColumns(amounts.expenseGross[row], amounts.expenseVat[row]);
        printLine();
    }
    if (amounts.kmGross != 0) {
        printText("km-Geld");
        printBlanks(28);
        printAmountColumns(amounts.kmGross, amounts.kmVat);
        printLine();
    }
}

void printAmountsTable() {
    printLine();
    printSeparator();
    printLine();
    boldOn();
    printBlanks(34);
    printText("Bruttobetrag  Nettobetrag   Mw.-Steuer");
    boldOff();
    printLine();
    printItemLines();
    printLine();
    printSeparator();
    printLine();
    boldOn();
    printText("Gesamtsumme");
    printBlanks(24);
    printAmountColumns(report.totalGross, report.totalVat);
    printLine();
    printLine();
    boldOff();
    printSeparator();
    printLine();
}

void printDateAndSignature() {
    printText("Datum: ");
    if (settings.printReturnDate) printDateWithYear(report.returnDate);
    else printText(dates.today);
    printBlanks(19);
    printText("Unterschrift:");
    printLine();
    printLine();
}

}  // namespace

void printDateWithYear(const char* dayMonth) {
    if (germanDateForm()) printFormatted("%s%s", dayMonth, reportYear.extension);
    else printFormatted("%s-%s", reportYear.extension, dayMonth);
}

bool printReport() {
    blankClock(colours.box);
    // The printer may block (a slow device, a full queue): the wait window drawn by
    // the caller and the stopped clock are shown before it is opened.
    platform::presentScreen();
    if (!openPrinter(PrintJobKind::report)) return false;
    setReportYear(report.year);
    // Converting for the 7-bit set and back would turn a typed "[" into "Ä"; the
    // copies put back exactly what was there.
    const TravelReport typedReport = report;
    const HeaderLines typedHeader = headerLines;
    convertUserTexts(toPrinterCharset);
    printHeaderAndTitle();
    printTraveller();
    printJourney();
    printMealDeductions();
    printOdometer();
    printAmountsTable();
    printDateAndSignature();
    if (settings.vatSplit) {
        printVatSplit(VatSplitMode::report, computeVatSplit(trip, amounts), nullptr);
    }
    printFormFeed();
    const bool printed = closePrinter();
    report = typedReport;
    headerLines = typedHeader;
    return printed;
}
