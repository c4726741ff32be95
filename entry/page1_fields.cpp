// Check and store on Enter for the fields of page 1. A refused text gets its
// message (bottom box) and the field stays current; an accepted one is stored in
// the report, shown in the input colour, and the counter moves on.
#include <cctype>

#include "core/allowances.h"
#include "console/cp437.h"
#include "ui/dates.h"
#include "core/fieldtext.h"
#include "core/numbers.h"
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


int acceptNumber(char* text, const FieldPlace& place) {
    if (validatePositiveInteger(text, EmptyInput::refused)) return stayOnField;
    storeText(currentReport.number, text);
    showAccepted(place);
    return settings.multipleTravellers ? nameField : purposeField;
}

void storeTravellerText(int field, const char* text) {
    switch (field) {
    case nameField: storeText(currentReport.travellerName, text); break;
    case departmentField: storeText(currentReport.department, text); break;
    case purposeField: storeText(currentReport.purpose, text); break;
    default: storeText(currentReport.destination, text); break;
    }
}

int acceptTravellerText(int field, char* text, const FieldPlace& place) {
    if (refuseBlank(text)) return stayOnField;
    storeTravellerText(field, text);
    showAccepted(place);
    if (field == destinationField && !settings.routeAndMileage) return departureCountryField;
    return field + 1;
}

int acceptKmReading(int field, char* text, const FieldPlace& place) {
    if (validatePositiveInteger(text, EmptyInput::readsAsZero)) return stayOnField;
    if (field == kmReturnField && textToInteger(text) < textToInteger(currentReport.kmAtDeparture)) {
        showMessage("km bei Rückkehr können nicht weniger als bei Abreise sein"_cp, MessagePlace::bottom);
        return stayOnField;
    }
    if (field == kmDepartureField) storeText(currentReport.kmAtDeparture, text);
    else storeText(currentReport.kmAtReturn, text);
    showAccepted(place);
    return field + 1;
}

int acceptKmDecimal(int field, char* text, const FieldPlace& place) {
    if (validateDecimal(text, Sign::positiveOnly, MessagePlace::bottom)) return stayOnField;
    if (field == kmRateField) storeText(currentReport.kmRate, text);
    else storeText(currentReport.kmVatRate, text);
    showAccepted(place);
    return field + 1;
}

// The meals as the other rules took them mean nothing to the rules now taken.
void forgetMealsOfOtherEntry() {
    if (rulesOf(currentReport).mealEntry == MealEntry::countsPerStretch) {
        currentReport.mealMarks[0] = '\0';
        return;
    }
    for (Stretch& stretch : currentReport.stretches) stretch.breakfasts[0] = stretch.mainMeals[0] = '\0';
}

// An empty year is refused without a message: Enter on the proposed current year
// is the usual way through. The annual file of the year is looked at now, so that
// a report that could not be saved there is refused before the rest is typed.
int acceptYear(char* text, const FieldPlace& place) {
    if (isBlankText(text) || validatePositiveInteger(text, EmptyInput::refused) || validateYear(text)) return stayOnField;
    setReportYear(text);
    if (validateAnnualFileForAppending()) return stayOnField;
    // The year decides the rules of the trip; a country of the other rules' list is
    // typed again, and the meals are taken as the rules take them.
    const RuleSet* before = &rulesOf(currentReport);
    const int rules = acceptYearRules(text);
    if (rules == 1) return stayOnField;
    if (&rulesOf(currentReport) != before) {
        forgetMealsOfOtherEntry();
        drawMealLabels();
    }
    storeText(currentReport.year, text);
    showAccepted(place);
    return rules == 0 ? departureDateField : departureCountryField;
}

int acceptDepartureDate(char* text, const FieldPlace& place) {
    if (holdsLetter(text, 'h')) {
        proposeInField(place, dates.todayDayMonth);
        return stayOnField;
    }
    if (readDayMonth(text, TextSource::typed, Redisplay::inField)) return stayOnField;
    storeText(currentReport.stretches[0].startDate, lineEdit.inputBuffer);
    entry.trip.startDay[0] = dates.dayOfYear;
    showAccepted(place);
    return departureTimeField;
}

int acceptDepartureTime(char* text, const FieldPlace& place) {
    if (readTime(text, TextSource::typed)) return stayOnField;
    storeText(currentReport.departureTime, lineEdit.inputBuffer);
    entry.trip.departureHours = dates.timeInHours;
    showAccepted(place);
    return firstNewCountryField;
}

int acceptOvernightAnswer(char* text, const FieldPlace& place) {
    text[0] = text[0] == ' ' ? 'n' : char(std::tolower(static_cast<unsigned char>(text[0])));
    if (text[0] != 'j' && text[0] != 'n') {
        showMessage("Nur \"j\" oder \"n\" möglich"_cp, MessagePlace::bottom);
        return stayOnField;
    }
    storeText(currentReport.overnightAllowance, text);
    showAccepted(place);
    return firstMealField;
}

// After the main meals of the last stretch in use page 1 is complete.
int acceptMealCount(int field, char* text, const FieldPlace& place) {
    if (validatePositiveInteger(text, EmptyInput::readsAsZero)) return stayOnField;
    Stretch& stretch = currentReport.stretches[stretchOfMealField(field)];
    if (isBreakfastField(field)) {
        storeText(stretch.breakfasts, text);
    } else {
        storeText(stretch.mainMeals, text);
    }
    showAccepted(place);
    if (!isBreakfastField(field) && stretchOfMealField(field) == entry.trip.extraCountries) return completeField;
    return field + 1;
}

// Enter in these fields empties the information area (rows 19-22) first.
bool clearsInformationArea(int field) {
    return field == yearField || isStretchDateField(field) || field == returnDateField ||
           field == returnTimeField || field == firstMealField;
}

}  // namespace

namespace page1 {

void showAccepted(const FieldPlace& place) {
    putText(place.row, place.column, fieldText(lineEdit.inputBuffer).substr(0, std::size_t(place.width)),
            colours.input);
}

void proposeInField(const FieldPlace& place, std::string_view text) {
    blankCells(place.row, place.column, place.width, colours.menu);
    putText(place.row, place.column, text, colours.menu);
}

int holdsLetter(const char* text, char lowerCaseLetter) {
    for (const char* c = text; *c != '\0'; ++c)
        if (std::tolower(static_cast<unsigned char>(*c)) == lowerCaseLetter) return 1;
    return 0;
}

int acceptField(int field, const FieldPlace& place) {
    char* text = lineEdit.inputBuffer;
    if (clearsInformationArea(field)) clearInformationArea();
    if (field == numberField) return acceptNumber(text, place);
    if (field <= destinationField) return acceptTravellerText(field, text, place);
    if (field <= kmReturnField) return acceptKmReading(field, text, place);
    if (field <= kmVatField) return acceptKmDecimal(field, text, place);
    if (field == departureCountryField) return acceptDepartureCountry(text);
    if (field == yearField) return acceptYear(text, place);
    if (field == departureDateField) return acceptDepartureDate(text, place);
    if (field == departureTimeField) return acceptDepartureTime(text, place);
    if (isNewCountryField(field)) return acceptNewCountry(field, text, place);
    if (isStretchDateField(field)) return acceptStretchDate(field, text, place);
    if (field == returnDateField) return acceptReturnDate(text, place);
    if (field == returnTimeField) return acceptReturnTime(text, place);
    if (field == overnightField) return acceptOvernightAnswer(text, place);
    return acceptMealCount(field, text, place);
}

}  // namespace page1
