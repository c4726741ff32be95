// The printout of one report: the signed paper form with the address header, the
// trip, the meal deductions, the odometer, the amounts table, the grand total, date
// and signature line, and (when set) the split of the total by VAT rate.
#include "printouts/printout.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "core/calendar.h"
#include "core/figures.h"
#include "core/numbers.h"
#include "core/report.h"
#include "core/rules.h"
#include "core/settings.h"
#include "core/todaysrules.h"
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

// A currency of two letters follows each amount ("DM"); a longer one would take the
// last column past the rules, so the heading names it over the columns instead.
bool currencyAfterAmounts(std::string_view currency) { return currency.size() <= 2; }

// Gross, net and VAT, each in its 8-character column, in the same columns in every
// currency; the first column starts 35 characters after the margin when the label
// and its blanks take 35.
void printAmountColumns(const TravelReport& r, double gross, double vat) {
    const std::string currency(currencyOf(r));
    if (currencyAfterAmounts(currency))
        printFormatted("%8.2f %s  %8.2f %s  %8.2f %s", gross, currency.c_str(), gross - vat, currency.c_str(), vat,
                       currency.c_str());
    else
        printFormatted("%8.2f     %8.2f     %8.2f", gross, gross - vat, vat);
}

// The heading of the amounts: each name over its column, with the currency where
// the amounts do not carry it.
void printAmountsHeading(const TravelReport& r) {
    const std::string currency(currencyOf(r));
    if (currencyAfterAmounts(currency)) {
        printBlanks(34);
        printText("Bruttobetrag  Nettobetrag   Mw.-Steuer");
        return;
    }
    // The names end with the last digits of their amounts.
    const std::string names[] = {"Brutto " + currency, "Netto " + currency, "MwSt. " + currency};
    const int lastColumns[] = {42, 55, 68};
    int column = 0;
    for (int i = 0; i < 3; ++i) {
        const int first = lastColumns[i] + 1 - int(names[i].size());
        printBlanks(first - column);
        printText(names[i]);
        column = lastColumns[i] + 1;
    }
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
    printTripDate(r, r.stretches[0].startDate, trip.startDay[0]);
    printFormatted("   %s Uhr", r.departureTime);
    boldOff();
    printFormatted("    Land:  %s", r.stretches[0].country);
    printLine();
    for (int i = 1; i <= extraCountries(trip); ++i) {
        printText("ab          ");
        printTripDate(r, r.stretches[i].startDate, trip.startDay[i]);
        printFormatted("   00.00 Uhr    Land:  %s", r.stretches[i].country);
        printLine();
    }
    boldOn();
    printText("R");
    printSmallUUmlaut();
    printText("ckkehr:   ");
    printTripDate(r, r.returnDate, trip.returnDay);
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

void printDeductionsHead() {
    printLine();
    printLine();
    printText("Vom Tagegeld sind abgezogen:");
}

void printMealsPerStretch(const TravelReport& r, const TripFigures& trip) {
    const auto end = r.stretches + extraCountries(trip) + 1;
    if (std::none_of(r.stretches, end, hasDeductions)) return;
    printDeductionsHead();
    std::for_each(r.stretches, end, [](const Stretch& stretch) {
        if (hasDeductions(stretch)) printDeductionLine(stretch);
    });
}

// The meals of one marked day ("Frühstück, Mittag- und Abendessen"), padded to 33
// characters; the length printed.
void printMealsOfMark(int mark) {
    const bool breakfast = (mark & breakfastMark) != 0, lunch = (mark & lunchMark) != 0,
               dinner = (mark & dinnerMark) != 0;
    int length = 0;
    if (breakfast) {
        printText("Fr");
        printSmallUUmlaut();
        printText("hst");
        printSmallUUmlaut();
        printText("ck");
        length += 9;
    }
    const std::string_view mainMeals = lunch && dinner ? "Mittag- und Abendessen" : lunch ? "Mittagessen"
                                       : dinner        ? "Abendessen"
                                                       : "";
    if (breakfast && !mainMeals.empty()) {
        printText(", ");
        length += 2;
    }
    printText(mainMeals);
    length += int(mainMeals.size());
    printBlanks(33 - length);
}

// One line a day with meals: its date, the meals, the country of its amount; the
// country starts 43 characters after the margin, as under the counts.
void printMealsPerDay(const TravelReport& r, const TripFigures& trip) {
    const std::vector<TripDay> days = daysOfTrip(textToInteger(r.year), trip, germanDateForm());
    const auto marked = [&r](std::size_t day) { return mealMarkOf(r, int(day)) != 0; };
    std::size_t day = 0;
    while (day < days.size() && !marked(day)) ++day;
    if (day == days.size()) return;
    printDeductionsHead();
    for (; day < days.size(); ++day) {
        if (!marked(day)) continue;
        printLine();
        printTripDate(r, days[day].dayMonth, days[day].dayNumber);
        printBlanks(2);
        printMealsOfMark(mealMarkOf(r, int(day)));
        printFormatted("%s", r.stretches[days[day].stretch].country);
    }
}

void printMealDeductions(const TravelReport& r, const TripFigures& trip) {
    if (holdsMealMarks(r)) printMealsPerDay(r, trip);
    else printMealsPerStretch(r, trip);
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
        printAmountColumns(r, amounts.perDiemTotal, amounts.perDiemVatTotal);
    }
    printLine();
    if (amounts.overnightTotal != 0) {
        printCapitalUUmlaut();
        printText("bernachtungspauschale");
        printBlanks(13);
        printAmountColumns(r, amounts.overnightTotal, amounts.overnightVatTotal);
        printLine();
    }
    for (int row = 0; row < expenseRowsInUse(figures.trip); ++row) {
        printFormatted("%-30.30s     ", r.expenses[row].expenseText);
        printAmountColumns(r, amounts.expenseGross[row], amounts.expenseVat[row]);
        printLine();
    }
    if (amounts.kmGross != 0) {
        printText("km-Geld");
        printBlanks(28);
        printAmountColumns(r, amounts.kmGross, amounts.kmVat);
        printLine();
    }
}

void printAmountsTable(const TravelReport& r, const ReportFigures& figures) {
    printLine();
    printSeparator();
    printLine();
    boldOn();
    printAmountsHeading(r);
    boldOff();
    printLine();
    printItemLines(r, figures);
    printLine();
    printSeparator();
    printLine();
    boldOn();
    printText("Gesamtsumme");
    printBlanks(24);
    printAmountColumns(r, figures.totalGross, figures.totalVat);
    printLine();
    printLine();
    boldOff();
    printSeparator();
    printLine();
}

void printDateAndSignature(const TravelReport& r, const TripFigures& trip) {
    printText("Datum: ");
    if (settings.printReturnDate) printTripDate(r, r.returnDate, trip.returnDay);
    else printText(dates.today);
    printBlanks(19);
    printText("Unterschrift:");
    printLine();
    printLine();
}

// What the printout holds: "Abrechnung 12 Köln 1996", by its traveller; the file
// of a PDF is named by the year, number and destination.
PrintJob reportJob(const TravelReport& r) {
    const long number = textToInteger(r.number);
    const std::string shownNumber = settings.reportNumbers && number > 0 ? std::to_string(number) : "";
    PrintJob job = printJob("Abrechnung", joinWords({"Abrechnung", shownNumber, r.destination, r.year}));
    if (settings.multipleTravellers) job.author = joinWords({r.travellerName});
    job.nameDetails = {r.year, shownNumber, r.destination};
    return job;
}

}  // namespace

namespace {

void printDateWithDigits(const char* dayMonth, const char* yearDigits) {
    if (germanDateForm()) printFormatted("%s%s", dayMonth, yearDigits);
    else printFormatted("%s-%s", yearDigits, dayMonth);
}

}  // namespace

void printDateWithYear(const char* dayMonth) { printDateWithDigits(dayMonth, reportYear.extension); }

void printTripDate(const TravelReport& r, const char* dayMonth, int dayNumber) {
    const long departureYear = textToInteger(r.year);
    const long year = yearOfTripDay(departureYear, dayNumber);
    if (year == departureYear) {
        printDateWithYear(dayMonth);
        return;
    }
    const char digits[3] = {char('0' + year % 100 / 10), char('0' + year % 10), '\0'};
    printDateWithDigits(dayMonth, digits);
}

bool printReport(const TravelReport& report, const ReportFigures& figures) {
    blankClock(colours.box);
    // The printer may block (a slow device, a full queue): the wait window drawn by
    // the caller and the stopped clock are shown before it is opened.
    platform::presentScreen();
    if (!openPrinter(reportJob(report))) return false;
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
    printDateAndSignature(printed, figures.trip);
    if (settings.vatSplit) printReportVatSplit(printed, figures);
    printFormFeed();
    return closePrinter();
}
