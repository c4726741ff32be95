// Day-and-month texts (dd.mm. or mm-dd) and times (hh.mm): checking, normalising,
// day numbers and hours; the date texts of today derived at program start.
#pragma once

#include <cstdint>

struct DateState {
    std::int16_t dayOfYear = 0;  // of the last successful readDayMonth
    double timeInHours = 0.0;    // of the last successful readTime
    char today[9] = {};          // dd.mm.yy or yy-mm-dd
    char todayDayMonth[7] = {};  // dd.mm. or mm-dd
    char currentYear[5] = {};    // yyyy
    int weekday = 0;             // 0 = Sunday
};
extern DateState dates;

extern const std::uint8_t monthLengths[2][13];
extern const char* const weekdayNames[7];

// 6 in the German form ("tt.mm.jj"), 5 in the ISO form.
int dateWidth();

// A typed text is checked and normalised (the result goes to lineEdit.inputBuffer);
// of a stored text only dayOfYear or timeInHours is computed.
enum class TextSource { typed, stored };
// Whether the normalised date is written back over the field being edited.
enum class Redisplay { none, inField };
int readDayMonth(char* text, TextSource source, Redisplay redisplay = Redisplay::none);
int dayOfYearToDayMonth(int dayNumber, Redisplay redisplay);
int readTime(char* text, TextSource source);
int validateMonth(const char* text);

// Fills today, todayDayMonth, currentYear and weekday from the clock.
void makeDateTexts();
