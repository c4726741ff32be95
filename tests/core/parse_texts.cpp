// The readings of dates, times and numbers on their own: what a text holds or what
// is wrong with it, with nothing shown and no program state read or written.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/parse.h"

namespace {

// Feeds typed and stored texts to the date, time and number readers and checks the whole outcome
// of each. Dates and times come back as a reading with a problem code, the stored form and a
// number, so a refused text also has its leftover text and number pinned down. The typed readers
// accept loose input and bring it into the stored form, while the stored readers insist on that
// form. Number texts are instead rewritten in place, which is why those cases work on writable
// copies. The three date forms choose between dotted day-first and dashed month-first texts, and
// germanLeap adds 29 February.
constexpr DateForm german{true, false}, germanLeap{true, true}, iso{false, false};

struct DateCase {
    const char* text;
    DateForm form;
    DateProblem problem;
    const char* stored;  // the stored form, once the groups are found
    // Counted from 1 on 1 January, so 3 May is 31 + 28 + 31 + 30 + 3 = 123 outside leap years; it
    // is 0 whenever a problem is reported.
    int dayOfYear;
};

TEST(ParseTexts, TypedDayAndMonth) {
    // A group takes at most two digits, so "1 123 " is day 1 and month 12 with the last 3 dropped.
    // A separator is required, which is why "0305  " fails. An impossible day or month still
    // leaves the stored form, but a form problem or a blank text leaves it empty.
    const DateCase cases[] = {
        {"3 5   ", german, DateProblem::none, "03.05.", 123},
        {"3/5", german, DateProblem::none, "03.05.", 123},
        {"31,12.", germanLeap, DateProblem::none, "31.12.", 366},
        {"1 123 ", german, DateProblem::none, "01.12.", 335},
        {"5-3  ", iso, DateProblem::none, "05-03", 123},
        {"29 2", german, DateProblem::day, "29.02.", 0},
        {"29 2", germanLeap, DateProblem::none, "29.02.", 60},
        {"3 13", german, DateProblem::month, "03.13.", 0},
        {"0305  ", german, DateProblem::form, "", 0},
        {"3     ", german, DateProblem::form, "", 0},
        {"3a5", german, DateProblem::form, "", 0},
        {"    ", german, DateProblem::blank, "", 0},
    };
    for (const DateCase& c : cases) {
        const DayMonthReading reading = parseTypedDayMonth(c.text, c.form);
        EXPECT_EQ(reading.problem, c.problem) << '"' << c.text << '"';
        EXPECT_STREQ(reading.text, c.stored) << '"' << c.text << '"';
        EXPECT_EQ(reading.dayOfYear, c.dayOfYear) << '"' << c.text << '"';
    }
    // The last day of the month is delivered even though day 31 itself is refused.
    EXPECT_EQ(parseTypedDayMonth("31 4", german).lastDay, 30);
}

TEST(ParseTexts, StoredDayAndMonthHeldToTheirForm) {
    // Wrong length or separators count as a form problem, whereas a letter in an otherwise
    // well-formed text such as "0a.05." is reported as a digits problem.
    const DateCase cases[] = {
        {"03.05.", german, DateProblem::none, "03.05.", 123},
        {"05-03", iso, DateProblem::none, "05-03", 123},
        {"29.02.", germanLeap, DateProblem::none, "29.02.", 60},
        {"3.5.", german, DateProblem::form, "", 0},
        {"05-03", german, DateProblem::form, "", 0},
        {"03.05.", iso, DateProblem::form, "", 0},
        {"0a.05.", german, DateProblem::digits, "", 0},
        {"29.02.", german, DateProblem::day, "29.02.", 0},
        {"01.13.", german, DateProblem::month, "01.13.", 0},
    };
    for (const DateCase& c : cases) {
        const DayMonthReading reading = parseStoredDayMonth(c.text, c.form);
        EXPECT_EQ(reading.problem, c.problem) << c.text;
        EXPECT_STREQ(reading.text, c.stored) << c.text;
        EXPECT_EQ(reading.dayOfYear, c.dayOfYear) << c.text;
    }
    // Without checks a damaged text gives a number, never a read outside the calendar.
    EXPECT_EQ(storedDayOfYear("99.99.", german), 464);
    // The 464 above equals 365 + 99; a text with nothing in it gives 0.
    EXPECT_EQ(storedDayOfYear("", german), 0);
}

TEST(ParseTexts, DayNumbersWithinTheYearOnly) {
    EXPECT_STREQ(dayMonthOfDayNumber(60, germanLeap).text, "29.02.");
    EXPECT_STREQ(dayMonthOfDayNumber(32, iso).text, "02-01");
    // Day 366 is outside only because german has no leap day; under germanLeap it is 31 December.
    for (const int outside : {0, -3, 366})
        EXPECT_EQ(dayMonthOfDayNumber(outside, german).problem, DateProblem::outsideYear) << outside;
}

struct TimeCase {
    const char* text;
    TimeProblem problem;
    const char* stored;
    // Minutes count as a fraction of an hour, so 17.30 is 17.5; the value stays 0 when a problem
    // is reported.
    double hours;
};

TEST(ParseTexts, TypedTime) {
    // A lone minute digit means tens, so "7 3" is 07.30, unlike dates, where a lone digit gets a
    // leading zero. An empty text counts as midnight, and a colon is no separator.
    const TimeCase cases[] = {
        {"7 3  ", TimeProblem::none, "07.30", 7.5},
        {"17,30", TimeProblem::none, "17.30", 17.5},
        {"", TimeProblem::none, "00.00", 0.0},
        {"24.00", TimeProblem::range, "24.00", 0.0},
        {"12.60", TimeProblem::range, "12.60", 0.0},
        {"1230 ", TimeProblem::form, "", 0.0},
        {"12:30", TimeProblem::form, "", 0.0},
    };
    for (const TimeCase& c : cases) {
        const TimeReading reading = parseTypedTime(c.text);
        EXPECT_EQ(reading.problem, c.problem) << '"' << c.text << '"';
        EXPECT_STREQ(reading.text, c.stored) << '"' << c.text << '"';
        EXPECT_EQ(reading.hours, c.hours) << '"' << c.text << '"';
    }
}

TEST(ParseTexts, StoredTime) {
    // Stored times may be 24.00, the end of the day, which typed input refuses. A letter is a form
    // problem here, as there is no separate digits problem for times.
    const TimeCase cases[] = {
        {"08.00", TimeProblem::none, "08.00", 8.0},
        {"24.00", TimeProblem::none, "24.00", 24.0},
        {"25.00", TimeProblem::range, "25.00", 0.0},
        {"12.60", TimeProblem::range, "12.60", 0.0},
        {"8.00", TimeProblem::form, "", 0.0},
        {"08:00", TimeProblem::form, "", 0.0},
        {"0a.00", TimeProblem::form, "", 0.0},
    };
    for (const TimeCase& c : cases) {
        const TimeReading reading = parseStoredTime(c.text);
        EXPECT_EQ(reading.problem, c.problem) << c.text;
        EXPECT_STREQ(reading.text, c.stored) << c.text;
        EXPECT_EQ(reading.hours, c.hours) << c.text;
    }
    EXPECT_EQ(storedTimeInHours("17.30"), 17.5);
}

struct NumberCase {
    const char* text;
    bool accepted;
    const char* after;  // the text as the reading leaves it
};

TEST(ParseTexts, TypedNumbersRewrittenForTheConversions) {
    // Blanks between digits are closed up and the text is refilled to its old length, so "1 2 3  "
    // becomes "123    ". Refused integers stay unchanged.
    const NumberCase integers[] = {
        {"1 2 3  ", true, "123    "}, {"    ", true, "0   "}, {" 42 ", true, " 42 "}, {"-5  ", false, "-5  "},
        {"1.5 ", false, "1.5 "},
    };
    for (const NumberCase& c : integers) {
        char text[16];
        std::snprintf(text, sizeof text, "%s", c.text);
        EXPECT_EQ(normalisePositiveInteger(text, EmptyInput::readsAsZero), c.accepted) << '"' << c.text << '"';
        EXPECT_STREQ(text, c.after) << '"' << c.text << '"';
    }
    char blank[] = "  ";
    EXPECT_FALSE(normalisePositiveInteger(blank, EmptyInput::refused));
    // The comma becomes a point before the verdict falls, so the refused "3,5,0" is left as
    // "3.5.0": a caller cannot count on getting the original text back.
    const NumberCase decimals[] = {
        {"1 234,50", true, "1234.50 "}, {"        ", true, "0       "}, {"3,5,0", false, "3.5.0"},
        {".5", false, ".5"},           {"-3", false, "-3"},            {"1e3", false, "1e3"},
    };
    for (const NumberCase& c : decimals) {
        char text[16];
        std::snprintf(text, sizeof text, "%s", c.text);
        EXPECT_EQ(normaliseDecimal(text, Sign::positiveOnly), c.accepted) << '"' << c.text << '"';
        EXPECT_STREQ(text, c.after) << '"' << c.text << '"';
    }
    char negative[] = "-12,5";
    EXPECT_TRUE(normaliseDecimal(negative, Sign::negativeAllowed));
    EXPECT_STREQ(negative, "-12.5");
}

TEST(ParseTexts, StoredNumbersYearsAndMonths) {
    // Blank texts pass as numbers. Only the point separates decimals, so "1,5" fails, and an
    // exponent needs digits.
    for (const char* number : {"", "   ", "46", " -1.5e-002 ", "+3.", "0.52 "}) EXPECT_TRUE(isNumberText(number)) << number;
    for (const char* noNumber : {"x", "1,5", ".", "1e", "1 2", "--1", "inf"}) EXPECT_FALSE(isNumberText(noNumber)) << noNumber;
    // The accepted years are 1980 to 2079 inclusive, and a leading blank does no harm.
    for (const char* year : {"1980", "2079", " 1996"}) EXPECT_TRUE(isAcceptedYearText(year)) << year;
    for (const char* year : {"1979", "2080", "", "x"}) EXPECT_FALSE(isAcceptedYearText(year)) << year;
    for (const char* month : {"1", "12", "03"}) EXPECT_TRUE(isMonthText(month)) << month;
    for (const char* month : {"0", "13", ""}) EXPECT_FALSE(isMonthText(month)) << month;
    EXPECT_TRUE(isLeapYearText("1996"));
    // 2000 is divisible by 400 and so a leap year, while 1900 is divisible by 100 only.
    EXPECT_TRUE(isLeapYearText("2000"));
    EXPECT_FALSE(isLeapYearText("1900"));
    EXPECT_FALSE(isLeapYearText("1995"));
}

}  // namespace
