// Month lengths, weekday names and today's date texts.
#include "core/calendar.h"

#include <cstring>
#include <ctime>

#include "console/cp437.h"
#include "console/system.h"
#include "core/datafiles.h"
#include "core/settings.h"

const char* const weekdayNames[7] = {
    "   Sonntag"_cp.data(),  "    Montag"_cp.data(), "  Dienstag"_cp.data(), "  Mittwoch"_cp.data(),
    "Donnerstag"_cp.data(), "   Freitag"_cp.data(), "   Samstag"_cp.data(),
};

bool germanDateForm() { return settings.dottedDateFormat != 0; }

int dateWidth() { return germanDateForm() ? 6 : 5; }

DateForm dateFormInUse() { return {germanDateForm(), reportYear.isLeapYear != 0}; }

bool inSettingsDateForm(const char* storedDayMonth) {
    return std::strlen(storedDayMonth) > 2 && storedDayMonth[2] == (germanDateForm() ? '.' : '-');
}

void makeDateTexts() {
    std::tm now = platform::localNow();
    std::strftime(dates.today, sizeof dates.today, germanDateForm() ? "%d.%m.%y" : "%y-%m-%d", &now);
    std::strftime(dates.todayDayMonth, sizeof dates.todayDayMonth, germanDateForm() ? "%d.%m." : "%m-%d", &now);
    std::strftime(dates.currentYear, sizeof dates.currentYear, "%Y", &now);
    dates.weekday = now.tm_wday;
}

void resetCalendarState() { dates = {}; }
