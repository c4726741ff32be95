// Checks of a stored record, field by field, in the order of the record.
#include "export/recordcheck.h"

#include <span>

#include "core/allowances.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/ratetables.h"
#include "core/recordform.h"
#include "core/rulechoice.h"
#include "core/settings.h"
#include "core/todaysrules.h"
#include "export/encoding.h"
#include "export/numbertext.h"
#include "ui/validate.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number as the decimal conversion reads it in full: blanks, sign, digits with one
// point, an exponent, blanks; nothing else. A blank field (a count not filled in)
// reads as 0 and passes.
bool isNumberText(const char* text) {
    const char* c = text;
    while (*c == ' ') ++c;
    if (*c == '\0') return true;
    if (*c == '-' || *c == '+') ++c;
    int digits = 0;
    for (; isDigit(*c); ++c) ++digits;
    if (*c == '.')
        for (++c; isDigit(*c); ++c) ++digits;
    if (digits == 0) return false;
    if (*c == 'e' || *c == 'E') {
        ++c;
        if (*c == '-' || *c == '+') ++c;
        if (!isDigit(*c)) return false;
        while (isDigit(*c)) ++c;
    }
    while (*c == ' ') ++c;
    return *c == '\0';
}

// The record's number of a field, found by its place in the report.
int fieldNumber(TravelReport& r, const char* field) {
    int index = 0, found = 0;
    forEachRecordField(r, [&](std::span<char> buffer, char) {
        ++index;
        if (buffer.data() == field) found = index;
    });
    return found;
}

// The record under check and its first fault.
struct Checker {
    TravelReport& r;
    FieldFault fault{};
};

bool fail(Checker& c, const char* field, const std::string& problem) {
    if (c.fault.field == 0) c.fault = {fieldNumber(c.r, field), problem + " „" + fieldToUtf8(field) + "“"};
    return false;
}

bool number(Checker& c, const char* field) { return isNumberText(field) || fail(c, field, "keine Zahl:"); }

// dd.mm. or mm-dd as the settings say, a day that the month of the year has.
bool date(Checker& c, const char* field) {
    const std::string_view text(field);
    const bool german = settings.dottedDateFormat != 0;
    const bool formOk = german ? text.size() == 6 && text[2] == '.' && text[5] == '.'
                               : text.size() == 5 && text[2] == '-';
    if (!formOk) return fail(c, field, german ? "kein Datum der Form tt.mm.:" : "kein Datum der Form mm-tt:");
    for (const std::size_t i : {0, 1, 3, 4})
        if (!isDigit(text[i])) return fail(c, field, "kein Datum:");
    const int first = (text[0] - '0') * 10 + (text[1] - '0'), second = (text[3] - '0') * 10 + (text[4] - '0');
    const int day = german ? first : second, month = german ? second : first;
    if (month < 1 || month > 12 || day < 1 || day > monthLengths[reportYear.isLeapYear ? 1 : 0][month])
        return fail(c, field, "kein Tag des Jahres:");
    return true;
}

bool time(Checker& c, const char* field) {
    const std::string_view text(field);
    const bool ok = text.size() == 5 && text[2] == '.' && isDigit(text[0]) && isDigit(text[1]) && isDigit(text[3]) &&
                    isDigit(text[4]) && (text[0] - '0') * 10 + (text[1] - '0') <= 24 &&
                    (text[3] - '0') * 10 + (text[4] - '0') <= 59;
    return ok || fail(c, field, "keine Uhrzeit hh.mm:");
}

bool flag(Checker& c, const char* field) {
    return ((field[0] == 'j' || field[0] == 'n') && field[1] == '\0') || fail(c, field, "weder j noch n:");
}

bool checkYear(Checker& c, const std::string& year) {
    if (c.r.year != year) return fail(c, c.r.year, "gehört nicht in die Jahresdatei " + year + ":");
    setReportYear(c.r.year);
    return true;
}

// The used stretches: dates in order, rates and meal counts numbers. The day
// numbers are those the computation took from the same texts.
bool checkStretches(Checker& c, const TripFigures& figures) {
    int previousDay = 0;
    for (int i = 0; i <= figures.extraCountries; ++i) {
        Stretch& s = c.r.stretches[i];
        if (!date(c, s.startDate)) return false;
        if (figures.startDay[i] < previousDay) return fail(c, s.startDate, "liegt vor dem Beginn des Landes davor:");
        previousDay = figures.startDay[i];
        if (!number(c, s.perDiemRate) || !number(c, s.overnightRate) || !number(c, s.countryVatRate) ||
            !number(c, s.breakfasts) || !number(c, s.mainMeals))
            return false;
    }
    if (!date(c, c.r.returnDate)) return false;
    return figures.returnDay >= previousDay || fail(c, c.r.returnDate, "liegt vor der Abreise:");
}

// A report of today's rules needs the foreign table of every year it spends days
// abroad in; without it its amounts would be missing.
bool checkTables(Checker& c) {
    if (!followsTodaysRules(c.r)) return true;
    const long year = yearWithoutTable(c.r, deliveredRateTables());
    if (year == 0) return true;
    char extension[4];
    rateTableExtension(year, extension);
    return fail(c, c.r.year, std::string("die Länderliste quib.") + extension + " für die Tage im Ausland fehlt:");
}

bool checkAmounts(Checker& c, int expenseLines) {
    for (int i = 0; i < expenseLines; ++i)
        if (!number(c, c.r.expenses[i].grossAmount) || !number(c, c.r.expenses[i].expenseVatRate)) return false;
    return number(c, c.r.kmAtDeparture) && number(c, c.r.kmAtReturn) && number(c, c.r.kmRate) &&
           number(c, c.r.kmVatRate);
}

}  // namespace

FieldFault checkRecord(TravelReport& r, const std::string& year) {
    Checker c{r};
    checkYear(c, year) && checkStretches(c, trip) && checkTables(c) && time(c, r.departureTime) &&
        time(c, r.returnTime) && checkAmounts(c, trip.expenseLineCount) && flag(c, r.overnightAllowance) &&
        flag(c, r.perDiemZeroed) && flag(c, r.oneDayTrip);
    return c.fault;
}

std::string storedTotalsProblem(double storedGross, double storedVat, double computedGross, double computedVat,
                                std::string_view currency) {
    if (amountCents(storedGross) == amountCents(computedGross) && amountCents(storedVat) == amountCents(computedVat))
        return "";
    const std::string unit = " " + std::string(currency);
    return "gespeicherte Summe " + amountText(storedGross, ',') + unit + " (MwSt. " + amountText(storedVat, ',') +
           unit + "), aus den Feldern berechnet " + amountText(computedGross, ',') + unit + " (MwSt. " +
           amountText(computedVat, ',') + unit + ")";
}
