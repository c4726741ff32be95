// Reading the texts of dates, times and numbers, typed or stored: each function
// says what the text holds or what is wrong with it and shows nothing. The checks
// of the screens (ui/dates.h, ui/validate.h) put a problem into words; the export
// checks stored records by the same rules.
#pragma once

#include <cstdint>
#include <string_view>

// The days of each month (1 to 12) in a common year and in a leap year.
extern const std::uint8_t monthLengths[2][13];

// The years an annual file may be named after (quib.80 ... quib.79).
inline constexpr long firstAcceptedYear = 1980;
inline constexpr long lastAcceptedYear = 2079;

// How day-and-month texts are written, and whether February of their year has 29 days.
struct DateForm {
    bool german = true;  // dd.mm. (6 characters); otherwise mm-dd (5 characters)
    bool leapYear = false;
};

// 6 in the German form, 5 in the ISO form.
int dayMonthWidth(DateForm form);
// True when the number at the start of the text is a leap year (1996, 2000; not 1900).
bool isLeapYearText(std::string_view yearText);

enum class DateProblem {
    none,
    blank,        // nothing typed
    form,         // not two groups of digits in the order of the form
    digits,       // a stored text with something else than a digit at a digit's place
    month,        // no month from 1 to 12
    day,          // no day of that month
    outsideYear,  // a day number before the first or after the last day of the year
};

struct DayMonthReading {
    DateProblem problem = DateProblem::none;
    char text[7] = {};  // the stored form ("03.05." or "05-03"), once the groups are found
    int day = 0, month = 0;
    int dayOfYear = 0;  // when there is no problem
    int lastDay = 0;    // the days of the month, with DateProblem::day
};

// A typed day and month: within the first characters of the form's width, two groups
// of digits separated by blanks or by a point, comma, hyphen or slash; rebuilt in the
// stored form and checked against the calendar of the year.
DayMonthReading parseTypedDayMonth(std::string_view typed, DateForm form);
// A day of the year, 1 for 1 January, as its typed day and month would give it.
DayMonthReading dayMonthOfDayNumber(int dayNumber, DateForm form);
// A stored text held to its form exactly: dd.mm. or mm-dd, digits, a day of the year.
DayMonthReading parseStoredDayMonth(std::string_view stored, DateForm form);
// The day number of a stored text, without checks: a damaged text gives a wrong
// number, never a read outside the calendar.
int storedDayOfYear(std::string_view stored, DateForm form);

enum class TimeProblem {
    none,
    form,   // not hours and minutes as two groups of digits
    range,  // typed, a time past 23.59; stored, hours past 24 or minutes past 59
};

struct TimeReading {
    TimeProblem problem = TimeProblem::none;
    char text[6] = {};  // "07.30", once the groups are found
    int hour = 0, minute = 0;
    double hours = 0.0;  // when there is no problem
};

// A typed time: hours and minutes as two groups of digits separated like a date's; a
// blank text is 00.00.
TimeReading parseTypedTime(std::string_view typed);
// A stored time held to its form hh.mm exactly; the hour 24 (the end of a day) is
// one of its hours.
TimeReading parseStoredTime(std::string_view stored);
// The hours of a stored time, without checks.
double storedTimeInHours(std::string_view stored);

// Whether a blank integer field is 0 or refused.
enum class EmptyInput { readsAsZero, refused };
enum class Sign { positiveOnly, negativeAllowed };

// A typed whole number of digits and blanks. The text is rewritten into the form the
// integer conversion reads as the typed value: the blanks between the digits squeezed
// out (1 2 3 becomes 123), the field keeping its length; a blank field takes the digit
// 0 in its first place. False when refused.
bool normalisePositiveInteger(char* text, EmptyInput emptyInput);
// A typed decimal number: a digit first (or "-" where negatives are allowed), then
// digits, blanks and one point; each comma becomes a point as it is met, also in a
// text then refused. Blanks are squeezed out and a blank field reads as 0 as above.
bool normaliseDecimal(char* text, Sign sign);
// A number as the decimal conversion reads it in full and nothing after it: blanks,
// a sign, digits with one point, an exponent, blanks. A blank text (a count not
// filled in) reads as 0 and is one.
bool isNumberText(const char* text);
// A year an annual file may be named after (1980 to 2079).
bool isAcceptedYearText(const char* text);
// A month number from 1 to 12.
bool isMonthText(const char* text);
