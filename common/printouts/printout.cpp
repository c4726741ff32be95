// The printout of one report: the signed paper form with the address header, the
// trip, the meal deductions, the odometer, the amounts table, the grand total, date
// and signature line, and (when set) the split of the total by VAT rate.
#include "printouts/printout.h"

#include <algorithm>

#include "console/console.h"
#include "core/calendar.h"
#include "core/figures.h"
#include "core/numbers.h"
#include "core/report.h"
#include "core/settings.h"
#include "printouts/printer.h"
#include "ui/screen.h"

namespace {

// The "Neues Land" rows and the expense rows in use, kept inside the arrays.
int extraCountries(const TripFigures& trip) { return std::clamp(trip.extraCountries, 0, stretchCount - 1); }
int expenseRowsInUse(const TripFigures& trip) { return std::clamp(trip.expenseLineCount, 0, expenseRowCount); }

void boldOn() { printControlCodes(settings.boldOnCodes); }
void boldOff() { printControlCodes(settings.boldOffCodes); }

// The texts the user typed, in the printer's character set (converting the 7-bit
// set and back would turn a typed "[" into "Ä": the printout converts copies).
void convertUserTexts(TravelReport& r, HeaderLines& header, const TripFigures& trip) {
    toPrinterCharset(header.line1);
    toPrinterCharset(header.line2);
    toPrinterCharset(r.purpose);
    toPrinterCharset(r.destination);
    if (settings.multipleTravellers) {
        toPrinterCharset(r.travellerName);
        toPrinterCharset(r.department);
    }
    for (int i = 0; i <= extraCountries(trip); ++i) toPrinterCharset(r.stretches[i].country);
    for (int row = 0; row < expenseRowsInUse(trip); ++row) toPrinterCharset(r.expenses[row].expenseText);
}

// Gross, net and VAT, each in its 8-character column; the first column starts 35
// characters after the margin when the label and its blanks take 35.
void printAmountColumns(double gross, double vat) {
    printFormatted("%8.2f DM  %8.2f DM  %8.2f DM", gross, gross - vat, vat);
}

void printHeaderAndTitle(const TravelReport& r, const HeaderLines& header) {
    boldOff();
    printMargin();
    printTextLine(header.line1);
    printTextLine(header.line2);
    printSeparator();
    boldOn();
    printBlanks(23);
    printText("Reiseabrechnung");
    if (settings.reportNumbers) printFormatted("  Nr.: %i", int(textToInteger(r.number)));
    boldOff();
    printLine();
    printSeparator();
}

void printTraveller(const TravelReport& r) {
    if (settings.multipleTravellers) {
        printFormatted("Name:    %s", r.travellerName);
        printLine();
        printFormatted("Abt.:    %s", r.department);
        printLine();
        printLine();
    }
    printText("Reiseanla");
    printSharpS();
    printFormatted(": %s", r.purpose);
    printLine();
    boldOn();
    printFormatted("Reiseziel:  %s", r.destination);
    printLine();
    printLine();
}

// Departure, the start of every further country, and the return.
void printJourney(const TravelReport& r, const TripFigures& trip) {
    printText("Abreise:    ");
    printDateWithYear(r.stretches[0].startDate);
    printFormatted("   %s Uhr", r.departureTime);
    boldOff();
    printFormatted("    Land:  %s", r.stretches[0].country);
    printLine();
    for (int i = 1; i <= extraCountries(trip); ++i) {
        printText("ab          ");
        printDateWithYear(r.stretches[i].startDate);
        printFormatted("   00.00 Uhr    Land:  %s", r.stretches[i].country);
        printLine();
    }
    boldOn();
    printText("R");
    printSmallUUmlaut();
    printText("ckkehr:   ");
    printDateWithYear(r.returnDate);
    printFormatted("   %s Uhr", r.returnTime);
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

void printMealDeductions(const TravelReport& r, const TripFigures& trip) {
    const auto end = r.stretches + extraCountries(trip) + 1;
    if (std::none_of(r.stretches, end, hasDeductions)) return;
    printLine();
    printLine();
    printText("Vom Tagegeld sind abgezogen:");
    std::for_each(r.stretches, end, [](const Stretch& stretch) {
        if (hasDeductions(stretch)) printDeductionLine(stretch);
    });
}

void printOdometer(const TravelReport& r) {
    const double departure = textToDouble(r.kmAtDeparture);
    const double arrival = textToDouble(r.kmAtReturn);
    if (arrival == departure) return;
    printLine();
    printLine();
    printFormatted("km-Stand Abfahrt: %.0f    R", departure);
    printSmallUUmlaut();
    printFormatted("ckkehr: %.0f    gef. km: %.0f", arrival, arrival - departure);
}

void printItemLines(const TravelReport& r, const ReportFigures& figures) {
    const Amounts& amounts = figures.amounts;
    printText("Tagegeld");
    if (r.perDiemZeroed[0] == 'j') {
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
    for (int row = 0; row < expenseRowsInUse(figures.trip); ++row) {
        printFormatted("%-30.30s     ", r.expenses[row].expenseText);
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

void printAmountsTable(const TravelReport& r, const ReportFigures& figures) {
    printLine();
    printSeparator();
    printLine();
    boldOn();
    printBlanks(34);
    printText("Bruttobetrag  Nettobetrag   Mw.-Steuer");
    boldOff();
    printLine();
    printItemLines(r, figures);
    printLine();
    printSeparator();
    printLine();
    boldOn();
    printText("Gesamtsumme");
    printBlanks(24);
    printAmountColumns(figures.totalGross, figures.totalVat);
    printLine();
    printLine();
    boldOff();
    printSeparator();
    printLine();
}

void printDateAndSignature(const TravelReport& r) {
    printText("Datum: ");
    if (settings.printReturnDate) printDateWithYear(r.returnDate);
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

bool printReport(const TravelReport& report, const ReportFigures& figures) {
    blankClock(colours.box);
    // The printer may block (a slow device, a full queue): the wait window drawn by
    // the caller and the stopped clock are shown before it is opened.
    platform::presentScreen();
    if (!openPrinter(PrintJobKind::report)) return false;
    setReportYear(report.year);
    TravelReport printed = report;
    HeaderLines header = headerLines;
    dropMealsOfZeroedPerDiem(printed);
    convertUserTexts(printed, header, figures.trip);
    printHeaderAndTitle(printed, header);
    printTraveller(printed);
    printJourney(printed, figures.trip);
    printMealDeductions(printed, figures.trip);
    printOdometer(printed);
    printAmountsTable(printed, figures);
    printDateAndSignature(printed);
    if (settings.vatSplit) printReportVatSplit(printed, figures);
    printFormFeed();
    return closePrinter();
}
