// The screens' side of dates and times: the problem of a reading as its message at
// the bottom, and the normalised text over the field. The day checks follow the
// leap-year flag of the report's year.
#include "ui/dates.h"

#include <cstdio>
#include <string>

#include "console/cp437.h"
#include "core/parse.h"
#include "ui/lineedit.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/validate.h"

namespace {

void acceptIntoInputBuffer(const char* normalised) {
    std::snprintf(lineEdit.inputBuffer, sizeof lineEdit.inputBuffer, "%s", normalised);
}

void redisplayField(const char* normalised) {
    putText(lineEdit.fieldRow, lineEdit.fieldColumn, normalised, colours.menu);
}

int reject(std::string_view message) {
    showMessage(message, MessagePlace::bottom);
    return 1;
}

int rejectDateFormat() {
    return reject(germanDateForm() ? "Tag und Monat, getrennt durch \" \" oder \".\" eingeben"_cp
                                   : "Monat und Tag, getrennt durch \" \" oder \"-\" eingeben"_cp);
}

int rejectMonth() { return reject("Monat nur zwischen 1 und 12 möglich"_cp); }

// The field shows the normalised text even when the month or the day is then refused.
int takeDayMonth(const char* typed, const DayMonthReading& reading, Redisplay redisplay) {
    switch (reading.problem) {
    case DateProblem::blank: return refuseBlank(typed);
    case DateProblem::form:
    case DateProblem::digits: return rejectDateFormat();
    case DateProblem::outsideYear: return rejectMonth();
    default: break;
    }
    if (redisplay == Redisplay::inField) redisplayField(reading.text);
    if (reading.problem == DateProblem::month) return rejectMonth();
    if (reading.problem == DateProblem::day)
        return reject("Tag nur zwischen 1 und "_cp.data() + std::to_string(reading.lastDay) + " möglich"_cp.data());
    acceptIntoInputBuffer(reading.text);
    dates.dayOfYear = std::int16_t(reading.dayOfYear);
    return 0;
}

}  // namespace

int readDayMonth(char* text, TextSource source, Redisplay redisplay) {
    if (source == TextSource::typed) return takeDayMonth(text, parseTypedDayMonth(text, dateFormInUse()), redisplay);
    dates.dayOfYear = std::int16_t(storedDayOfYear(text, dateFormInUse()));
    return 0;
}

int dayOfYearToDayMonth(int dayNumber, Redisplay redisplay) {
    return takeDayMonth("", dayMonthOfDayNumber(dayNumber, dateFormInUse()), redisplay);
}

// The time is written over the field once its groups are found, in range or not.
int readTime(char* text, TextSource source) {
    if (source == TextSource::stored) {
        dates.timeInHours = storedTimeInHours(text);
        return 0;
    }
    const TimeReading reading = parseTypedTime(text);
    if (reading.problem == TimeProblem::form)
        return reject("Stunde und Minuten, getrennt durch \" \" oder \".\" eingeben"_cp);
    redisplayField(reading.text);
    if (reading.problem == TimeProblem::range) return reject("Uhrzeit nur zwischen 00.00 und 23.59 möglich"_cp);
    acceptIntoInputBuffer(reading.text);
    dates.timeInHours = reading.hours;
    return 0;
}

int validateMonth(const char* text) { return isMonthText(text) ? 0 : rejectMonth(); }
