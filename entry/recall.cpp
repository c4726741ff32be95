// F3 on page 1: the inputs of the last saved report (quib.zwi), or a date that
// follows from this report's route, are put into the field for editing; Enter then
// checks them as if typed.
#include <string_view>

#include "core/allowances.h"
#include "ui/dates.h"
#include "core/fieldtext.h"
#include "core/report.h"
#include "entry/page1.h"
#include "entry/state.h"
#include "ui/screen.h"
#include "ui/validate.h"

using namespace page1;

namespace {

// The remembered text of a field that recalls one as it stands.
std::string_view rememberedText(int field) {
    switch (field) {
    case nameField: return fieldText(lastInputs.travellerName);
    case departmentField: return fieldText(lastInputs.department);
    case purposeField: return fieldText(lastInputs.purpose);
    case destinationField: return fieldText(lastInputs.destination);
    case kmDepartureField:
    case kmReturnField: return fieldText(lastInputs.kmAtReturn);
    case kmRateField: return fieldText(lastInputs.kmRate);
    case kmVatField: return fieldText(lastInputs.kmVatRate);
    case departureCountryField: return fieldText(lastInputs.stretches[0].country);
    case yearField: return fieldText(lastInputs.year);
    case departureTimeField: return fieldText(lastInputs.departureTime);
    case returnTimeField: return fieldText(lastInputs.returnTime);
    case overnightField: return fieldText(lastInputs.overnightAllowance);
    default: break;
    }
    if (isNewCountryField(field)) return fieldText(lastInputs.stretches[stretchOfRouteField(field)].country);
    const int stretch = stretchOfMealField(field);
    const Stretch& remembered = lastInputs.stretches[stretch];
    return isBreakfastField(field) ? fieldText(remembered.breakfasts) : fieldText(remembered.mainMeals);
}

// The proposed date is shown in the field being edited; in the five-character form
// the cell right of the field is emptied as well.
void recallDate(int field, const FieldPlace& place) {
    if (field == returnDateField) {
        proposeInField(place, fieldText(currentReport.stretches[entry.trip.extraCountries].startDate));
    } else if (field == departureDateField) {
        // Nothing remembered, nothing proposed.
        if (isBlankText(lastInputs.returnDate)) return;
        readDayMonth(lastInputs.returnDate, TextSource::stored);
        dayOfYearToDayMonth(dates.dayOfYear + 1, Redisplay::inField);
    } else {
        dayOfYearToDayMonth(entry.trip.startDay[stretchOfRouteField(field) - 1] + 1, Redisplay::inField);
    }
    if (dateWidth() == 5) blankCells(place.row, place.column + place.width, 1, colours.text);
}

}  // namespace

namespace page1 {

void recallLastInput(int field, const FieldPlace& place) {
    if (field == numberField) {
        char number[5];
        nextReportNumber(number);
        blankCells(place.row, place.column, place.width, colours.input);
        putText(place.row, place.column, number, colours.input);
        return;
    }
    if (field == departureDateField || isStretchDateField(field) || field == returnDateField) {
        recallDate(field, place);
        return;
    }
    proposeInField(place, rememberedText(field));
}

}  // namespace page1
