// Page 1 under the rule set of the trip's year: the rules chosen for the year, the
// departure country in their list, and a route that may run into the next year.
#include "entry/routerules.h"

#include <cstdio>

#include "console/cp437.h"
#include "core/calendar.h"
#include "core/fieldtext.h"
#include "core/numbers.h"
#include "core/ratetables.h"
#include "core/report.h"
#include "core/rules.h"
#include "core/rules1996.h"
#include "core/settings.h"
#include "core/todaysrules.h"
#include "entry/countries.h"
#include "entry/page1.h"
#include "entry/state.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

constexpr int countryWidth = 20;

// quib.reg's choice; a report entered under a marked set (handed over for editing)
// keeps choosing by its year.
RuleChoice effectiveChoice() {
    return currentReport.ruleMark[0] != '\0' ? RuleChoice::byYear : readRuleChoice();
}

// The year standing in the year field, or the current year it proposes.
long presumedYear() {
    const long typed = textToInteger(currentReport.year);
    return typed != 0 ? typed : textToInteger(dates.currentYear);
}

// The departure country in the list of rules that take any name (with the amounts of
// Luxembourg for one they lack): its amounts of the year.
void retakeDepartureRates() {
    Stretch& departure = currentReport.stretches[0];
    const CountryEntry rates = rulesOf(currentReport).ratesOfStretch(departure, entry.routeYear);
    if (!rates.withoutAmounts) {
        storeText(departure.perDiemRate, fieldText(rates.perDiemRate));
        storeText(departure.overnightRate, fieldText(rates.overnightRate));
        storeText(departure.countryVatRate, fieldText(rates.countryVatRate));
    }
    showRatesLine(0);
}

// The departure country in the list of the rules just taken: 0, or the country field
// when the list does not hold it.
int takeDepartureCountryOfRules(bool rulesChanged) {
    if (rulesOf(currentReport).fallbackCountry != nullptr) {
        retakeDepartureRates();
        return 0;
    }
    if (!rulesChanged) return 0;
    char name[countryWidth + 1];
    std::snprintf(name, sizeof name, "%-20s", currentReport.stretches[0].country);
    return lookupCountry(name, 0, 7, 13) == 0 ? 0 : page1::departureCountryField;
}

void takeLawfulKmRate(const RuleSet& rules) {
    if (!settings.routeAndMileage || rules.takeLawfulKmRate == nullptr) return;
    const bool replaced = rules.takeLawfulKmRate(currentReport);
    putText(5, 53, fieldText(currentReport.kmRate), colours.input);
    putText(5, 70, fieldText(currentReport.kmVatRate), colours.input);
    if (replaced) showMessage(rules.kmRateMessage, MessagePlace::bottom);
}

}  // namespace

void showKmCurrencyLabel() {
    if (!settings.routeAndMileage) return;
    char label[4];
    std::snprintf(label, sizeof label, "%-3.3s", std::string(rulesOf(currentReport).currency).c_str());
    putText(5, 59, label, colours.text);
}

void chooseRouteRules() {
    entry.routeYear = presumedYear();
    const RuleSet* rules = rulesForYear(effectiveChoice(), entry.routeYear);
    takeRules(currentReport, rules != nullptr ? *rules : rules1996);
}

int acceptYearRules(const char* yearText) {
    const long year = textToInteger(yearText);
    const RuleSet* rules = rulesForYear(effectiveChoice(), year);
    if (rules == nullptr) {
        showMessage(missingRulesMessage(year), MessagePlace::bottom);
        return 1;
    }
    const bool abroad = !isHomeCountry(fieldText(currentReport.stretches[0].country));
    if (abroad && rules->countryListYear(year) < 0) {
        tellTableMissing(year);
        return 1;
    }
    const bool rulesChanged = rules != &rulesOf(currentReport);
    // A list of the year's own is looked at again: the rates line shows its amounts.
    const bool listChanged = rulesChanged || rules->countryListYear(year) > 0;
    takeRules(currentReport, *rules);
    entry.routeYear = year;
    showKmCurrencyLabel();
    const int next = listChanged ? takeDepartureCountryOfRules(rulesChanged) : 0;
    takeLawfulKmRate(*rules);
    return next;
}

int dayOnTheRoute(int dayOfYear, int previous, bool later) {
    const auto fits = [previous, later](int day) { return later ? day > previous : day >= previous; };
    if (fits(dayOfYear)) return dayOfYear;
    if (!rulesOf(currentReport).routeRunsIntoNextYear) return -1;
    const int nextYear = daysInYear(textToInteger(currentReport.year)) + dayOfYear;
    return fits(nextYear) && nextYear - entry.trip.startDay[0] <= longestTripOverNewYear ? nextYear : -1;
}

int refuseDaysWithoutTable(const char* returnDate, int returnDay) {
    const RuleSet& rules = rulesOf(currentReport);
    if (rules.yearWithoutTable == nullptr) return 0;
    TravelReport probe = currentReport;
    storeText(probe.returnDate, returnDate);
    const long missing = rules.yearWithoutTable(probe, deliveredRateTables());
    if (missing != 0) {
        tellTableMissing(missing);
        return 1;
    }
    // A trip into the next year: the last country with the amounts of that year.
    const int last = entry.trip.extraCountries;
    const long lastYear = yearOfTripDay(entry.routeYear, returnDay);
    if (lastYear != entry.routeYear && !isHomeCountry(fieldText(currentReport.stretches[last].country)))
        showRatesLineOfYear(last, lastYear);
    return 0;
}
