// Day-and-month texts and times: a typed text is taken apart into two groups of
// digits (separated by a blank, or by a point, comma, hyphen or slash), checked and
// rebuilt in the stored form; a stored text is only turned into its day number or
// hours. The day checks follow the leap-year flag of the report's year.
#include "core/dates.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "console/cp437.h"
#include "console/system.h"
#include "core/fieldtext.h"
#include "core/numbers.h"
#include "core/settings.h"
#include "ui/lineedit.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/validate.h"

namespace {

constexpr int timeWidth = 5;
// Minutes to hours, the factor as the computations have always used it.
constexpr double hoursPerMinute = 0.016666666666666666;

int leapRow() { return reportYear.isLeapYear != 0 ? 1 : 0; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSeparator(char c) { return c == ',' || c == '-' || c == '.' || c == '/'; }

// The first `width` characters of a typed text with every separator turned into a
// blank, in the text itself and in `field` (where a short text is padded with
// blanks). False when a character other than a digit or a blank is left.
bool splitAtSeparators(char* text, int width, char* field) {
    const int length = int(std::strlen(text));
    bool digitsAndBlanks = true;
    for (int i = 0; i < width; ++i) {
        if (i < length && isSeparator(text[i])) text[i] = ' ';
        field[i] = i < length ? text[i] : ' ';
        if (!isDigit(field[i]) && field[i] != ' ') digitsAndBlanks = false;
    }
    field[width] = '\0';
    return digitsAndBlanks;
}

// The two digits at positions 0 and 1; a single digit (blank at position 1) gets
// a leading zero.
void firstGroup(const char* field, char* group) {
    group[0] = field[1] == ' ' ? '0' : field[0];
    group[1] = field[1] == ' ' ? field[0] : field[1];
}

// Up to two non-blank characters from position 2 to last, in order. Returns how many.
int secondGroup(const char* field, int last, char* group) {
    int count = 0;
    for (int i = 2; i <= last && count < 2; ++i)
        if (field[i] != ' ') group[count++] = field[i];
    return count;
}

// The two characters of a text at a position (fewer when the text ends before).
void twoCharacters(const char* text, int position, char (&digits)[3]) {
    const std::size_t length = std::strlen(text);
    digits[0] = digits[1] = digits[2] = '\0';
    for (std::size_t i = 0; i < 2 && position + i < length; ++i) digits[i] = text[position + i];
}

int twoDigitValue(const char* text, int position) {
    char digits[3];
    twoCharacters(text, position, digits);
    return int(textToInteger(digits));
}

// Day number within the report's year; months outside 1-12 count as far as the table goes.
int dayOfYearOf(int day, int month) {
    int number = day;
    for (int m = 1; m < month && m <= 12; ++m) number += monthLengths[leapRow()][m];
    return number;
}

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

// Day and month of a stored text at their fixed positions.
void splitStoredDate(const char* text, int& day, int& month) {
    day = twoDigitValue(text, germanDateForm() ? 0 : 3);
    month = twoDigitValue(text, germanDateForm() ? 3 : 0);
}

int checkDayMonth(char* text, Redisplay redisplay) {
    if (refuseBlank(text)) return 1;
    const int width = dateWidth();
    char field[8];
    if (!splitAtSeparators(text, width, field) || (field[1] != ' ' && field[2] != ' ')) return rejectDateFormat();
    char first[2], second[2];
    firstGroup(field, first);
    const int count = secondGroup(field, width - 1, second);
    if (count == 0) return rejectDateFormat();
    if (count == 1) second[1] = second[0], second[0] = '0';
    char normalised[8];
    if (germanDateForm())
        std::snprintf(normalised, sizeof normalised, "%.2s.%.2s.", first, second);
    else
        std::snprintf(normalised, sizeof normalised, "%.2s-%.2s", first, second);
    if (redisplay == Redisplay::inField) redisplayField(normalised);
    int day = 0, month = 0;
    splitStoredDate(normalised, day, month);
    char monthText[3];
    twoCharacters(normalised, germanDateForm() ? 3 : 0, monthText);
    if (validateMonth(monthText)) return 1;
    const int lastDay = monthLengths[leapRow()][month];
    if (day < 1 || day > lastDay)
        return reject("Tag nur zwischen 1 und "_cp.data() + std::to_string(lastDay) + " möglich"_cp.data());
    acceptIntoInputBuffer(normalised);
    dates.dayOfYear = std::int16_t(dayOfYearOf(day, month));
    return 0;
}

int checkTime(char* text) {
    // A blank time is 0 o'clock: the digit 0 in the first place.
    const bool blank = isBlankText(text);
    if (blank && text[0] != '\0') text[0] = '0';
    char field[timeWidth + 1];
    const bool digitsAndBlanks = splitAtSeparators(text, timeWidth, field);
    if (blank) field[0] = '0';
    if (!digitsAndBlanks || (field[1] != ' ' && field[2] != ' '))
        return reject("Stunde und Minuten, getrennt durch \" \" oder \".\" eingeben"_cp);
    char hours[2], minutes[2] = {'0', '0'};
    firstGroup(field, hours);
    secondGroup(field, timeWidth - 1, minutes);
    char normalised[timeWidth + 1];
    std::snprintf(normalised, sizeof normalised, "%.2s.%.2s", hours, minutes);
    redisplayField(normalised);
    const int hour = twoDigitValue(normalised, 0), minute = twoDigitValue(normalised, 3);
    if (hour > 23 || minute > 59) return reject("Uhrzeit nur zwischen 00.00 und 23.59 möglich"_cp);
    acceptIntoInputBuffer(normalised);
    dates.timeInHours = hour + minute * hoursPerMinute;
    return 0;
}

}  // namespace

int readDayMonth(char* text, TextSource source, Redisplay redisplay) {
    if (source == TextSource::typed) return checkDayMonth(text, redisplay);
    int day = 0, month = 0;
    splitStoredDate(text, day, month);
    dates.dayOfYear = std::int16_t(dayOfYearOf(day, month));
    return 0;
}

int dayOfYearToDayMonth(int dayNumber, Redisplay redisplay) {
    int month = 0;
    while (dayNumber > 0 && month < 12) dayNumber -= monthLengths[leapRow()][++month];
    // Day 0 and days past the year's end have no month: never wrapped into the next year.
    if (month == 0 || dayNumber > 0) return validateMonth("0");
    const int day = dayNumber + monthLengths[leapRow()][month];
    char text[16], digits[16];
    std::snprintf(digits, sizeof digits, "%d %d", germanDateForm() ? day : month, germanDateForm() ? month : day);
    std::snprintf(text, sizeof text, "%-*s", dateWidth(), digits);
    return readDayMonth(text, TextSource::typed, redisplay);
}

int readTime(char* text, TextSource source) {
    if (source == TextSource::typed) return checkTime(text);
    dates.timeInHours = twoDigitValue(text, 0) + twoDigitValue(text, 3) * hoursPerMinute;
    return 0;
}

int validateMonth(const char* text) {
    const long month = textToInteger(text);
    if (month < 1 || month > 12) return reject("Monat nur zwischen 1 und 12 möglich"_cp);
    return 0;
}
