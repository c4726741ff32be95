// Page 1 under today's rules: the rules chosen for the trip's year, countries and
// cities of the yearly tables, and a route that may run into the next year.
#include "entry/todaysroute.h"

#include <cmath>
#include <cstdio>

#include "console/cp437.h"
#include "core/allowances.h"
#include "core/calendar.h"
#include "core/datafiles.h"
#include "core/fieldtext.h"
#include "core/numbers.h"
#include "core/ratetables.h"
#include "core/report.h"
#include "core/rulechoice.h"
#include "core/settings.h"
#include "core/todaysrules.h"
#include "entry/countries.h"
#include "entry/page1.h"
#include "entry/state.h"
#include "ui/lineedit.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

constexpr int countryWidth = 20;

// quib.reg's choice; a report of today's rules handed over for editing keeps them.
RuleChoice effectiveChoice() {
    return readRuleChoice() == RuleChoice::eur || followsTodaysRules(currentReport) ? RuleChoice::eur : RuleChoice::dm;
}

// The year standing in the year field, or the current year it proposes.
long presumedYear() {
    const long typed = textToInteger(currentReport.year);
    return typed != 0 ? typed : textToInteger(dates.currentYear);
}

void tellTableMissing(long year) {
    char extension[4], name[10], text[80];
    rateTableExtension(year, extension);
    dataFileName(extension, name);
    std::snprintf(text, sizeof text, "Länderliste %ld (%s) fehlt: keine Auslandsreise %ld möglich"_cp.data(), year,
                  name, year);
    showMessage(text, MessagePlace::bottom);
}

// The amounts of the stretch's country in the route's year; `fallback` says that
// they are Luxembourg's. nullptr when there is no table at all.
const CountryRates* ratesOfStretch(int stretch, bool& fallback) {
    const std::string_view name = fieldText(currentReport.stretches[stretch].country);
    fallback = false;
    if (isHomeCountry(name)) return &domesticRates();
    const RateTable* table = tableNearestTo(deliveredRateTables(), entry.routeYear);
    if (table == nullptr) return nullptr;
    fallback = findCountryRates(*table, name) == nullptr;
    return ratesOfCountry(*table, name);
}

void storeRates(Stretch& stretch, const CountryRates& rates) {
    std::snprintf(stretch.perDiemRate, sizeof stretch.perDiemRate, "%6.2f", double(rates.fullDay) / 100.0);
    std::snprintf(stretch.overnightRate, sizeof stretch.overnightRate, "%6.2f", double(rates.overnight) / 100.0);
    storeText(stretch.countryVatRate, "  0.00");
}

void takeCountry(std::string_view name, const CountryRates& rates, int stretch, int row, int column) {
    storeText(currentReport.stretches[stretch].country, name);
    storeRates(currentReport.stretches[stretch], rates);
    showChosenCountry(stretch, row, column);
}

// The departure country with its amounts of the year now accepted: its own, the
// home country's, or Luxembourg's.
void takeDepartureRatesOfYear() {
    bool fallback = false;
    const CountryRates* rates = ratesOfStretch(0, fallback);
    if (rates != nullptr) storeRates(currentReport.stretches[0], *rates);
    showRatesLine(0);
}

// km money at the law's rate: 0.20 EUR as typed for another motor vehicle, else
// 0.30 EUR by car; no VAT. A rate typed otherwise is replaced, with a message.
void takeTodaysKmRates() {
    if (!settings.routeAndMileage) return;
    const double rate = textToDouble(currentReport.kmRate);
    const bool otherVehicle = std::fabs(rate - otherVehicleKmRate) < 0.005;
    const bool replaced = (rate != 0.0 && !otherVehicle && std::fabs(rate - carKmRate) >= 0.005) ||
                          textToDouble(currentReport.kmVatRate) != 0.0;
    storeText(currentReport.kmRate, otherVehicle ? "0.20 " : "0.30 ");
    storeText(currentReport.kmVatRate, "0    ");
    putText(5, 53, fieldText(currentReport.kmRate), colours.input);
    putText(5, 70, fieldText(currentReport.kmVatRate), colours.input);
    if (replaced) showMessage("km-Geld ab 2020: 0.30 EUR je km, 0.20 für andere Kfz, ohne MwSt."_cp, MessagePlace::bottom);
}

}  // namespace

void showKmCurrencyLabel() {
    if (settings.routeAndMileage) putText(5, 59, followsTodaysRules(currentReport) ? "EUR" : "DM ", colours.text);
}

void chooseRouteRules() {
    entry.routeYear = presumedYear();
    const YearRules rules = rulesOfYear(effectiveChoice(), entry.routeYear);
    setTodaysRules(currentReport, rules == YearRules::today);
}

int acceptYearRules(const char* yearText) {
    const RuleChoice choice = effectiveChoice();
    if (choice == RuleChoice::dm) return 0;
    const long year = textToInteger(yearText);
    const YearRules rules = rulesOfYear(choice, year);
    if (rules == YearRules::none) {
        showMessage("Für 2002 bis 2019 fehlen die Regeln: nur DM bis 2001, EUR ab 2020"_cp, MessagePlace::bottom);
        return 1;
    }
    const bool abroad = !isHomeCountry(fieldText(currentReport.stretches[0].country));
    if (rules == YearRules::today && abroad && tableOfYear(deliveredRateTables(), year) == nullptr) {
        tellTableMissing(year);
        return 1;
    }
    const bool today = rules == YearRules::today;
    const bool listChanged = today != followsTodaysRules(currentReport) || (today && entry.routeYear != year);
    setTodaysRules(currentReport, rules == YearRules::today);
    entry.routeYear = year;
    showKmCurrencyLabel();
    if (!today) {
        // The country of a table of today is looked up again in quib.lnd.
        if (!listChanged) return 0;
        char name[countryWidth + 1];
        std::snprintf(name, sizeof name, "%-20s", currentReport.stretches[0].country);
        return lookupCountry(name, 0, 7, 13) == 0 ? 0 : page1::departureCountryField;
    }
    if (listChanged) takeDepartureRatesOfYear();
    takeTodaysKmRates();
    return 0;
}

int lookupTodaysCountry(std::string_view searched, std::string_view typed, int stretch, int row, int column) {
    const bool home = homeCountryName.substr(0, searched.size()) == searched;
    // The departure country is typed before the year: any table tells its name, the
    // year then takes the amounts of its own. A further country needs the year's table.
    const RateTables& tables = deliveredRateTables();
    const RateTable* table = stretch == 0 ? tableNearestTo(tables, entry.routeYear) : tableOfYear(tables, entry.routeYear);
    if (home) {
        takeCountry(homeCountryName, domesticRates(), stretch, row, column);
        return 0;
    }
    if (table == nullptr) {
        tellTableMissing(entry.routeYear);
        return 1;
    }
    if (const CountryRates* found = findCountryByPrefix(*table, searched)) {
        takeCountry(found->name, *found, stretch, row, column);
        return 0;
    }
    const CountryRates* fallback = findCountryRates(*table, fallbackCountryName);
    if (offerCountryList(typed, row, column, table->year) != answer::third || fallback == nullptr) return 1;
    takeCountry(searched, *fallback, stretch, row, column);
    return 0;
}

void showTodaysRatesLine(int stretch) {
    bool fallback = false;
    const CountryRates* rates = ratesOfStretch(stretch, fallback);
    const std::string_view name = fieldText(currentReport.stretches[stretch].country);
    clearInformationArea();
    putText(20, 1, name, colours.input);
    putText(20, int(name.size()) + 1, ":", colours.input);
    if (fallback) putText(20, int(name.size()) + 3, "Sätze von Luxemburg"_cp, colours.text);
    if (rates == nullptr) return;
    putText(21, 1, "Tagegeld:", colours.text);
    putFormatted(21, 12, colours.input, "%6.2f", double(rates->fullDay) / 100.0);
    putText(21, 19, "EUR", colours.input);
    putText(21, 23, "Übern.-Pauschale:"_cp, colours.text);
    if (!settings.domesticOvernightAllowance && entry.domestic) {
        putText(21, 41, "nicht möglich"_cp, colours.input);
    } else {
        putFormatted(21, 41, colours.input, "%6.2f", double(rates->overnight) / 100.0);
        putText(21, 48, "EUR", colours.input);
    }
    putText(22, 1, "Teiltag:", colours.text);
    putFormatted(22, 12, colours.input, "%6.2f", double(rates->partialDay) / 100.0);
    putText(22, 19, "EUR", colours.input);
    putText(22, 23, "An- und Abreisetag, Tag mit mehr als 8 Stunden", colours.text);
}

int dayOnTheRoute(int dayOfYear, int previous, bool later) {
    const auto fits = [previous, later](int day) { return later ? day > previous : day >= previous; };
    if (fits(dayOfYear)) return dayOfYear;
    if (!followsTodaysRules(currentReport)) return -1;
    const int nextYear = daysInYear(textToInteger(currentReport.year)) + dayOfYear;
    return fits(nextYear) && nextYear - entry.figures.trip.startDay[0] <= longestTripOverNewYear ? nextYear : -1;
}

int refuseDaysWithoutTable(const char* returnDate) {
    if (!followsTodaysRules(currentReport)) return 0;
    TravelReport probe = currentReport;
    storeText(probe.returnDate, returnDate);
    const long missing = yearWithoutTable(probe, deliveredRateTables());
    if (missing == 0) return 0;
    tellTableMissing(missing);
    return 1;
}
