// The route of page 1: the departure country, up to four further countries with
// the dates on which they start, the return date and time, and what follows from
// them: the domestic and one-day flags and whether the overnight flat allowance
// may be claimed (field 24).
#include <cstdio>

#include "ui/abort.h"
#include "console/cp437.h"
#include "core/allowances.h"
#include "ui/dates.h"
#include "core/fieldtext.h"
#include "core/report.h"
#include "core/rules.h"
#include "core/settings.h"
#include "entry/countries.h"
#include "entry/page1.h"
#include "entry/state.h"
#include "entry/routerules.h"
#include "ui/lineedit.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/validate.h"

using namespace page1;

namespace {

constexpr int countryWidth = 20;
constexpr std::string_view homeCountryField = "Inland              ";
constexpr std::string_view oneDayHomeCountryField = "Inland (eintägig)   "_cp;
static_assert(homeCountryField.size() == countryWidth && oneDayHomeCountryField.size() == countryWidth);

void setOneDayTrip(char answer) {
    currentReport.oneDayTrip[0] = answer;
    currentReport.oneDayTrip[1] = '\0';
}

// The rows of the stretches from `first` to 4 are emptied on the screen and in the report.
void clearRouteFrom(int first) {
    const int dateWidthNow = dateWidth();
    for (int stretch = first; stretch < stretchCount; ++stretch) {
        blankCells(7 + stretch, 13, countryWidth, colours.text);
        blankCells(7 + stretch, 46, dateWidthNow, colours.text);
        blankCells(7 + stretch, 60, 5, colours.text);
        blankCells(14 + stretch, 18, 2, colours.text);
        blankCells(14 + stretch, 41, 2, colours.text);
        blankCells(14 + stretch, 46, countryWidth, colours.text);
        Stretch& unused = currentReport.stretches[stretch];
        fillWithBlanks(unused.country);
        unused.startDate[0] = unused.breakfasts[0] = unused.mainMeals[0] = '\0';
    }
}

// The rules say when a return on the next day may have been without a night away.
bool mayBeOneDayTrip() { return rulesOf(currentReport).asksOvernightStay(entry.trip, entry.domestic != 0); }

// "n" (no night away): the trip counts as a one-day domestic trip.
void askOvernightStay() {
    clearPromptLine();
    if (entry.domestic) putText(7, 13, homeCountryField, colours.input);
    putText(23, 2, "Hat Übernachtung stattgefunden? (j/n)"_cp, colours.prompt);
    if (askYesNo(23, 37, {.onEscape = offerAbort}) == answer::yes) {
        setOneDayTrip('n');
    } else {
        setOneDayTrip('j');
        applyOneDayDomesticRecord();
    }
    clearPromptLine();
}

// A trip that counted as one-day no longer does: stretch 0 gets the rates of its
// own country back in place of those of the one-day record.
void restoreDepartureRates() {
    char name[countryWidth + 1];
    std::snprintf(name, sizeof name, "%-20s", currentReport.stretches[0].country);
    lookupCountry(name, 0, 7, 13);
}

bool overnightAllowanceIsPossible() {
    return !((entry.domestic && !settings.domesticOvernightAllowance) || currentReport.oneDayTrip[0] == 'j' ||
             isSameDayReturn());
}

}  // namespace

namespace page1 {

bool isSameDayReturn() {
    const TripFigures& trip = entry.trip;
    return trip.returnDay == trip.startDay[0];
}

int acceptDepartureCountry(char* text) {
    entry.trip.extraCountries = 0;
    entry.domestic = 0;
    // The route is entered again: whether it is a one-day trip is asked anew, and
    // the rules of the year looked up in.
    setOneDayTrip('n');
    chooseRouteRules();
    const std::string_view typed(text, countryWidth);
    if (isBlankText(text) || typed == oneDayHomeCountryField) {
        homeCountryField.copy(text, countryWidth);
        putText(7, 13, homeCountryField, colours.input);
    }
    if (lookupCountry(typed, 0, 7, 13)) return stayOnField;
    return yearField;
}

int acceptNewCountry(int field, char* text, const FieldPlace& place) {
    if (isBlankText(text)) {
        clearRouteFrom(entry.trip.extraCountries + 1);
        return returnDateField;
    }
    ++entry.trip.extraCountries;
    if (lookupCountry(std::string_view(text, countryWidth), stretchOfRouteField(field), place.row, place.column)) {
        --entry.trip.extraCountries;
        return stayOnField;
    }
    return field + 1;
}

int acceptStretchDate(int field, char* text, const FieldPlace& place) {
    if (readDayMonth(text, TextSource::typed, Redisplay::inField)) return stayOnField;
    const int stretch = stretchOfRouteField(field);
    const int day = dayOnTheRoute(dates.dayOfYear, entry.trip.startDay[stretch - 1], true);
    if (day < 0) {
        showMessage("Datum muß später als letztes Datum sein"_cp, MessagePlace::bottom);
        return stayOnField;
    }
    storeText(currentReport.stretches[stretch].startDate, lineEdit.inputBuffer);
    entry.trip.startDay[stretch] = day;
    showAccepted(place);
    return field + 1;
}

// "e" proposes the start date of the last stretch (a return on that day), "h" today.
int acceptReturnDate(char* text, const FieldPlace& place) {
    TripFigures& trip = entry.trip;
    const Stretch& last = currentReport.stretches[trip.extraCountries];
    if (holdsLetter(text, 'e')) {
        proposeInField(place, fieldText(last.startDate));
        return stayOnField;
    }
    if (holdsLetter(text, 'h')) {
        proposeInField(place, dates.todayDayMonth);
        return stayOnField;
    }
    if (readDayMonth(text, TextSource::typed, Redisplay::inField)) return stayOnField;
    const int day = dayOnTheRoute(dates.dayOfYear, trip.startDay[trip.extraCountries], false);
    if (day < 0) {
        showMessage("Datum früher als letztes Datum nicht möglich"_cp, MessagePlace::bottom);
        return stayOnField;
    }
    if (refuseDaysWithoutTable(lineEdit.inputBuffer, day)) return stayOnField;
    storeText(currentReport.returnDate, lineEdit.inputBuffer);
    trip.returnDay = day;
    showAccepted(place);
    if (isSameDayReturn() && entry.domestic) applyOneDayDomesticRecord();
    return returnTimeField;
}

int acceptReturnTime(char* text, const FieldPlace& place) {
    if (readTime(text, TextSource::typed)) return stayOnField;
    const double hours = dates.timeInHours;
    if (hours == 0.0) {
        showMessage("Rückkehr um 00.00 Uhr ist sinnlos"_cp, MessagePlace::bottom);
        return stayOnField;
    }
    if (isSameDayReturn() && hours <= entry.trip.departureHours) {
        showMessage("Rückkehr kann nicht vor Abreise sein"_cp, MessagePlace::bottom);
        return stayOnField;
    }
    storeText(currentReport.returnTime, lineEdit.inputBuffer);
    entry.trip.returnHours = hours;
    showAccepted(place);
    const bool wasOneDayTrip = currentReport.oneDayTrip[0] == 'j';
    setOneDayTrip('n');
    if (mayBeOneDayTrip()) askOvernightStay();
    // Rules without a one-day record keep the country's own amounts all along.
    if (wasOneDayTrip && currentReport.oneDayTrip[0] != 'j' && rulesOf(currentReport).takeOneDayDomesticRates != nullptr)
        restoreDepartureRates();
    entry.overnightPossible = overnightAllowanceIsPossible() ? 1 : 0;
    if (entry.overnightPossible) return overnightField;
    putText(13, 24, "nicht möglich     "_cp, colours.text);
    storeText(currentReport.overnightAllowance, "n");
    return firstMealField;
}

}  // namespace page1
