// The calendar the date checks and the program frame share: month lengths,
// weekday names, the date form of the settings, and the date texts of today
// derived at program start. The results of the last date and time checks are kept
// here too.
#pragma once

#include <cstdint>

#include "core/parse.h"

struct DateState {
    std::int16_t dayOfYear = 0;  // of the last successful readDayMonth
    double timeInHours = 0.0;    // of the last successful readTime
    char today[9] = {};          // dd.mm.yy or yy-mm-dd
    char todayDayMonth[7] = {};  // dd.mm. or mm-dd
    char currentYear[5] = {};    // yyyy
    int weekday = 0;             // 0 = Sunday
};
extern DateState dates;

extern const char* const weekdayNames[7];

// The German form "tt.mm.jj" of the settings, else the ISO form "jj-mm-tt".
bool germanDateForm();
// 6 in the German form ("tt.mm.jj"), 5 in the ISO form.
int dateWidth();
// The form of the settings in the year of the annual file in use (reportYear).
DateForm dateFormInUse();
// True when a stored day-and-month text has the form of the settings: "." at its
// third place in the German form (dd.mm.), "-" in the ISO form (mm-dd). Records of
// the other form must not meet in one annual file.
bool inSettingsDateForm(const char* storedDayMonth);

// Fills today, todayDayMonth, currentYear and weekday from the clock.
void makeDateTexts();

void resetCalendarState();
