// Typed and stored day-and-month texts and times: normalising, the checks with
// their messages, day numbers and hours, and the date texts of the clock.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "ui/dates.h"
#include "console/headless.h"
#include "console/system.h"
#include "core/settings.h"
#include "tests/ui/messages_fixture.h"
#include "ui/lineedit.h"

using namespace messages_fixture;

namespace {

// The messages name two separators, but the cases below also accept a comma, and for dotted dates
// "/" and "-" as well.
constexpr const char* germanFormatMessage = "Tag und Monat, getrennt durch \" \" oder \".\" eingeben";
constexpr const char* isoFormatMessage = "Monat und Tag, getrennt durch \" \" oder \"-\" eingeben";
// This text is also expected when a day number lies outside the year, not just for a mistyped
// month.
constexpr const char* monthMessage = "Monat nur zwischen 1 und 12 möglich";
constexpr const char* timeFormatMessage = "Stunde und Minuten, getrennt durch \" \" oder \".\" eingeben";
constexpr const char* timeRangeMessage = "Uhrzeit nur zwischen 00.00 und 23.59 möglich";

// The settings and year under which a date is read.
void dateForm(int dotted, const char* year) {
    // Each case starts from the same state: a day number of 0 and no message. Without this, a
    // rejected text, which must leave 0, could be judged by what the case before it left behind.
    resetSettingsState();
    settings.dottedDateFormat = std::int16_t(dotted);
    setReportYear(year);
    resetLineEditState();
    dates.dayOfYear = 0;
    forgetMessages();
}

// With dotted 1 the day comes first and the text ends in a dot, as in "03.05."; with 0 the month
// comes first, as in "05-03". The year decides whether February has 28 or 29 days.
struct DateCase {
    int dotted;
    const char* year;
    const char* typed;
    int result;
    const char* normalised;  // in inputBuffer when accepted
    int dayOfYear;
    const char* message;
};

TEST(DatesTest, TypedDayAndMonth) {
    // Day numbers count from 1 January: 3 May 1995 is 31 + 28 + 31 + 30 + 3 = 123. The upper limit
    // in the day message follows the month and year, so "31 4" names 30 and "29 2" names 28 in
    // 1995 but is accepted in 1996. Digits without a separator, such as "0305", count as a format
    // error.
    const DateCase cases[] = {
        {1, "1995", "3 5   ", 0, "03.05.", 123, ""},
        {1, "1995", "3.5   ", 0, "03.05.", 123, ""},
        {1, "1995", "3,5   ", 0, "03.05.", 123, ""},
        {1, "1995", "3/5   ", 0, "03.05.", 123, ""},
        {1, "1995", "3-5   ", 0, "03.05.", 123, ""},
        {1, "1995", "03.05.", 0, "03.05.", 123, ""},
        {1, "1995", "31 12 ", 0, "31.12.", 365, ""},
        {1, "1996", "31 12 ", 0, "31.12.", 366, ""},
        {1, "1995", "1 123 ", 0, "01.12.", 335, ""},     // a third digit is ignored
        {1, "1995", "3 5", 0, "03.05.", 123, ""},        // shorter than the field
        {1, "1996", "29 2  ", 0, "29.02.", 60, ""},
        {1, "1995", "29 2  ", 1, "", 0, "Tag nur zwischen 1 und 28 möglich"},
        {1, "1995", "31 4  ", 1, "", 0, "Tag nur zwischen 1 und 30 möglich"},
        {1, "1995", "0 5   ", 1, "", 0, "Tag nur zwischen 1 und 31 möglich"},
        {1, "1995", "3 13  ", 1, "", 0, monthMessage},
        {1, "1995", "3 0   ", 1, "", 0, monthMessage},
        {1, "1995", "0305  ", 1, "", 0, germanFormatMessage},
        {1, "1995", "3     ", 1, "", 0, germanFormatMessage},
        {1, "1995", "3a5   ", 1, "", 0, germanFormatMessage},
        {1, "1995", "      ", 1, "", 0, "Leere Eingabe nicht möglich"},
        {1, "1995", "", 1, "", 0, "Leere Eingabe nicht möglich"},
        {0, "1995", "5 3  ", 0, "05-03", 123, ""},
        {0, "1995", "5-3  ", 0, "05-03", 123, ""},
        {0, "1995", "12 31", 0, "12-31", 365, ""},
        {0, "1995", "2 30 ", 1, "", 0, "Tag nur zwischen 1 und 28 möglich"},
        {0, "1995", "0503 ", 1, "", 0, isoFormatMessage},
    };
    for (const DateCase& c : cases) {
        dateForm(c.dotted, c.year);
        char text[8];
        // The longest typed text has six characters, so it fits with its end mark. A longer case
        // would be cut off here without notice.
        std::snprintf(text, sizeof text, "%s", c.typed);
        EXPECT_EQ(readDayMonth(text, TextSource::typed, Redisplay::none), c.result) << '"' << c.typed << '"';
        EXPECT_STREQ(lineEdit.inputBuffer, c.normalised) << '"' << c.typed << '"';
        EXPECT_EQ(dates.dayOfYear, c.dayOfYear) << '"' << c.typed << '"';
        EXPECT_EQ(shownMessage(1), c.message) << '"' << c.typed << '"';
    }
}

// Redisplay::inField puts the normalised text at fieldRow and fieldColumn with the attribute of
// colours.menu; both have to be set before the call.
TEST(DatesTest, NormalisedDateIsWrittenOverTheFieldInTheMenuColour) {
    dateForm(1, "1995");
    colours.menu = 0x70;
    lineEdit.fieldRow = 8;
    lineEdit.fieldColumn = 46;
    char text[] = "3 5   ";
    EXPECT_EQ(readDayMonth(text, TextSource::typed, Redisplay::inField), 0);
    EXPECT_EQ(screenText(8, 46, 6), "03.05.");
    EXPECT_EQ(platform::screenMemory()[8][46].attribute, 0x70);

    // The field shows the normalised text even when the day is then rejected.
    char rejected[] = "31 4  ";
    EXPECT_EQ(readDayMonth(rejected, TextSource::typed, Redisplay::inField), 1);
    EXPECT_EQ(screenText(8, 46, 6), "31.04.");

    // The previous read left "31.04." in these cells, so they must be cleared before the blanks
    // below can show that Redisplay::none writes nothing.
    forgetMessages();
    char quiet[] = "4 6   ";
    EXPECT_EQ(readDayMonth(quiet, TextSource::typed, Redisplay::none), 0);
    EXPECT_EQ(screenText(8, 46, 6), "      ");
}

// There is no result or message here, because a stored text is expected to return 0 and stay
// silent even when it is damaged.
struct StoredDateCase {
    int dotted;
    const char* year;
    const char* stored;
    int dayOfYear;
};

TEST(DatesTest, StoredDateGivesItsDayNumberWithoutChecks) {
    // A month beyond 12 adds the whole year: "40.20." in 1995 is 365 + 40 = 405, and "99-99" in
    // 1996 is 366 + 99 = 465. A negative or absent month adds nothing, so "05.-1." gives 5 and "7"
    // gives 7. For 1 March the leap year shows: 31 + 28 + 1 = 60 in 1995, but 61 in 2000.
    const StoredDateCase cases[] = {
        {1, "1995", "31.12.", 365}, {1, "1996", "31.12.", 366}, {1, "1995", "01.03.", 60},
        {1, "2000", "01.03.", 61},  {1, "1995", "01.01.", 1},   {0, "1995", "12-31", 365},
        {0, "1996", "03-01", 61},   {1, "1995", "", 0},         {1, "1995", "40.20.", 405},
        // Damaged texts give wrong numbers, never a read outside the month table.
        {1, "1995", "99.99.", 464}, {0, "1996", "99-99", 465},  {1, "1995", "ab.cd.", 0},
        {1, "1995", "05.-1.", 5},   {0, "1995", "-9-99", 99},   {1, "1995", "7", 7},
    };
    for (const StoredDateCase& c : cases) {
        dateForm(c.dotted, c.year);
        char text[8];
        std::snprintf(text, sizeof text, "%s", c.stored);
        EXPECT_EQ(readDayMonth(text, TextSource::stored, Redisplay::inField), 0) << c.stored;
        EXPECT_EQ(dates.dayOfYear, c.dayOfYear) << c.stored << " in " << c.year;
        EXPECT_EQ(shownMessage(1), "");
    }
}

struct DayNumberCase {
    int dotted;
    const char* year;
    int dayNumber;
    int result;
    const char* normalised;
};

TEST(DatesTest, DayNumberBackToDayAndMonth) {
    // The way back subtracts the lengths of the months: day 32 leaves 1 after January, so 1
    // February, and day 60 of 1996 leaves 29. Day 366 exists in 1996 but is rejected in 1995, as
    // are 0 and negative numbers.
    const DayNumberCase cases[] = {
        {1, "1995", 32, 0, "01.02."},  {1, "1995", 1, 0, "01.01."},   {1, "1995", 365, 0, "31.12."},
        {1, "1996", 366, 0, "31.12."}, {1, "1996", 60, 0, "29.02."},  {0, "1995", 32, 0, "02-01"},
        {1, "1995", 366, 1, ""},       {1, "1996", 367, 1, ""},       {1, "1995", 0, 1, ""},
        {1, "1995", -3, 1, ""},
    };
    for (const DayNumberCase& c : cases) {
        dateForm(c.dotted, c.year);
        EXPECT_EQ(dayOfYearToDayMonth(c.dayNumber, Redisplay::none), c.result) << c.dayNumber;
        EXPECT_STREQ(lineEdit.inputBuffer, c.normalised) << c.dayNumber;
        EXPECT_EQ(shownMessage(1), c.result ? monthMessage : "") << c.dayNumber;
        // An accepted number is also stored as the current day of the year; after a rejection the
        // value is 0.
        EXPECT_EQ(dates.dayOfYear, c.result ? 0 : c.dayNumber) << c.dayNumber;
    }
}

struct TimeCase {
    const char* typed;
    int result;
    const char* normalised;
    double hours;
    const char* message;
};

TEST(DatesTest, TypedTime) {
    // A single minute digit counts as tens, so "7 3" is 07.30 and "8 5" is 08.50, while "7.05" is
    // five past. A third minute digit is ignored. Blank input is accepted as midnight, whereas a
    // blank date is an error. A colon is not a separator.
    const TimeCase cases[] = {
        {"7    ", 0, "07.00", 7.0, ""},
        {"7 3  ", 0, "07.30", 7.5, ""},
        {"8 5  ", 0, "08.50", 8 + 50 * 0.016666666666666666, ""},
        {"7.05 ", 0, "07.05", 7 + 5 * 0.016666666666666666, ""},
        {"17,30", 0, "17.30", 17.5, ""},
        {"12 305", 0, "12.30", 12.5, ""},
        {"23.59", 0, "23.59", 23 + 59 * 0.016666666666666666, ""},
        {"     ", 0, "00.00", 0.0, ""},
        {"", 0, "00.00", 0.0, ""},
        {"24.00", 1, "", 0.0, timeRangeMessage},
        {"12.60", 1, "", 0.0, timeRangeMessage},
        {"1230 ", 1, "", 0.0, timeFormatMessage},
        {"12:30", 1, "", 0.0, timeFormatMessage},
    };
    for (const TimeCase& c : cases) {
        dateForm(1, "1995");
        // dateForm does not set the hours itself, so they are cleared here; otherwise a case
        // expecting 0.0 could meet the hours of an earlier one.
        dates.timeInHours = 0.0;
        char text[8];
        std::snprintf(text, sizeof text, "%s", c.typed);
        EXPECT_EQ(readTime(text, TextSource::typed), c.result) << '"' << c.typed << '"';
        EXPECT_STREQ(lineEdit.inputBuffer, c.normalised) << '"' << c.typed << '"';
        // The doubles are compared exactly, which is why the table multiplies the minutes by a
        // written-out factor. Dividing by 60 instead might differ in the last bit.
        EXPECT_EQ(dates.timeInHours, c.hours) << '"' << c.typed << '"';
        EXPECT_EQ(shownMessage(1), c.message) << '"' << c.typed << '"';
    }
}

// readTime has no Redisplay argument. Even the rejected "24 " is first completed to "24.00" and
// shown in the field.
TEST(DatesTest, TimeIsAlwaysWrittenOverTheField) {
    dateForm(1, "1995");
    colours.menu = 0x70;
    lineEdit.fieldRow = 12;
    lineEdit.fieldColumn = 60;
    char text[] = "24 ";
    EXPECT_EQ(readTime(text, TextSource::typed), 1);
    EXPECT_EQ(screenText(12, 60, 5), "24.00");
    EXPECT_EQ(platform::screenMemory()[12][60].attribute, 0x70);
}

TEST(DatesTest, StoredTimeGivesItsHours) {
    char time[] = "17.30";
    EXPECT_EQ(readTime(time, TextSource::stored), 0);
    EXPECT_EQ(dates.timeInHours, 17.5);
    // The empty text follows a time of 17.5 hours, so the 0.0 shows that the old value is
    // overwritten and not merely left alone.
    char empty[] = "";
    EXPECT_EQ(readTime(empty, TextSource::stored), 0);
    EXPECT_EQ(dates.timeInHours, 0.0);
}

TEST(DatesTest, WidthsAndNames) {
    settings.dottedDateFormat = 1;
    EXPECT_EQ(dateWidth(), 6);
    settings.dottedDateFormat = 0;
    EXPECT_EQ(dateWidth(), 5);
    // The index is the weekday number with Sunday as 0, as in tm_wday. The names are padded on the
    // left to ten characters, so they line up in a column.
    EXPECT_STREQ(weekdayNames[0], "   Sonntag");
    EXPECT_STREQ(weekdayNames[4], "Donnerstag");
    for (const char* name : weekdayNames) EXPECT_EQ(std::strlen(name), 10u);
    // The first index is 1 for a leap year and the second is the month counted from 1; place 0
    // holds a length of 0.
    EXPECT_EQ(monthLengths[0][2], 28);
    EXPECT_EQ(monthLengths[1][2], 29);
    EXPECT_EQ(monthLengths[1][0], 0);
}

// The date texts of the clock, in both forms, said back by the headless run.
std::string dateTextsAt(const std::tm& now, int dotted) {
    platform::headless::Options options;
    options.now = now;
    // The settings are made inside the run, next to the call that reads them, and the results
    // leave it as one line of standard output.
    const auto result = platform::headless::run(options, [dotted] {
        settings.dottedDateFormat = std::int16_t(dotted);
        makeDateTexts();
        platform::writeStandardOutput(std::string(dates.today) + "|" + dates.todayDayMonth + "|" +
                                      dates.currentYear + "|" + std::to_string(dates.weekday));
    });
    const std::vector<std::string> lines = testing_support::said(result);
    // A run that said nothing gives "", so the comparison in the test fails instead of front()
    // being called on an empty vector.
    return lines.empty() ? "" : lines.front();
}

TEST(DatesTest, DateTextsOfTheClock) {
    const std::tm friday = testing_support::testClock();  // Friday 3 May 1996
    EXPECT_EQ(dateTextsAt(friday, 1), "03.05.96|03.05.|1996|5");
    EXPECT_EQ(dateTextsAt(friday, 0), "96-05-03|05-03|1996|5");
    std::tm sunday{};
    // tm_year counts from 1900 and tm_mon from 0, so this is 2 January 2000. It checks that the
    // short year keeps both digits, "00", and that Sunday is 0. The weekday is filled in by hand
    // because nothing here derives it from the date.
    sunday.tm_year = 100;
    sunday.tm_mon = 0;
    sunday.tm_mday = 2;
    sunday.tm_hour = 9;
    sunday.tm_wday = 0;
    EXPECT_EQ(dateTextsAt(sunday, 1), "02.01.00|02.01.|2000|0");
}

}  // namespace
