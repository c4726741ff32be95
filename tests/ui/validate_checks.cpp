// The checks of typed fields: what each accepts, how it rewrites the text, and the
// message it shows when it rejects.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <span>
#include <string>

#include "core/fieldtext.h"
#include "core/report.h"
#include "core/rules.h"
#include "core/settings.h"
#include "core/todaysrules.h"
#include "tests/support/sample_reports.h"
#include "tests/ui/messages_fixture.h"
#include "ui/validate.h"

using namespace messages_fixture;

namespace {

// Typed fields are handed to the checks as writable text, and the result, the rewritten field and
// the message in the box are compared. The tables go through expectCases, where a small lambda
// turns the flag of a case into the argument of its check. A result of 0 accepts and 1 rejects.
// Messages are read back from the screen's cells, which the tests share, so the old box has to be
// removed before a check. The last tests do the same for annual files in a scratch directory.
constexpr const char* positiveIntegerMessage = "Nur positive ganze Zahl möglich";
constexpr const char* positiveDecimalMessage = "Nur positive Dezimalzahl möglich";
constexpr const char* anyDecimalMessage = "Nur Dezimalzahl, auch negative, möglich";

struct CheckCase {
    const char* input;
    // Its meaning depends on the lambda given to expectCases; the year check ignores it.
    int flag;              // empty-is-error or negative-allowed
    int result;
    const char* text;      // the field afterwards
    const char* message;   // in the lower box, "" for none
};

// Gives the check a fresh copy, since it rewrites the text in place. The copy holds at most 15
// characters, so a longer input would be cut.
void expectCases(std::span<const CheckCase> cases, const std::function<int(char*, int)>& check) {
    for (const CheckCase& c : cases) {
        forgetMessages();
        char field[16];
        std::snprintf(field, sizeof field, "%s", c.input);
        EXPECT_EQ(check(field, c.flag), c.result) << '"' << c.input << "\" flag " << c.flag;
        EXPECT_STREQ(field, c.text) << '"' << c.input << '"';
        EXPECT_EQ(shownMessage(1), c.message) << '"' << c.input << '"';
    }
}

TEST(ValidateTest, BlankIsOnlyEmptyOrBlanks) {
    forgetMessages();
    EXPECT_TRUE(isBlankText(""));
    EXPECT_TRUE(isBlankText("     "));
    EXPECT_EQ(refuseBlank("  a  "), 0);
    // A tab is not a blank here, so this text counts as filled.
    EXPECT_EQ(refuseBlank(" \t "), 0);
    EXPECT_EQ(shownMessage(1), "");
    EXPECT_EQ(refuseBlank("   "), 1);
    EXPECT_EQ(shownMessage(1), "Leere Eingabe nicht möglich");
}

TEST(ValidateTest, PositiveInteger) {
    // Blanks between digits close up and the length stays: "12  3" becomes "123  ". An empty field
    // that reads as zero gets a "0" in its first cell, but the zero-length text stays "" because
    // it has no cell for it.
    const CheckCase cases[] = {
        {"    ", 0, 0, "0   ", ""},
        {"    ", 1, 1, "    ", positiveIntegerMessage},
        {"", 1, 1, "", positiveIntegerMessage},
        {"", 0, 0, "", ""},
        {"2 0 ", 1, 0, "20  ", ""},
        {"1 2 3  ", 0, 0, "123    ", ""},
        {"12  3", 0, 0, "123  ", ""},
        {" 42 ", 1, 0, " 42 ", ""},           // a leading blank stays; the conversion skips it
        {"17  ", 1, 0, "17  ", ""},
        {"2-0 ", 0, 1, "2-0 ", positiveIntegerMessage},
        {"-5  ", 0, 1, "-5  ", positiveIntegerMessage},
        {"1.5 ", 0, 1, "1.5 ", positiveIntegerMessage},
        {"a   ", 1, 1, "a   ", positiveIntegerMessage},
    };
    expectCases(cases, [](char* text, int emptyIsError) {
        return validatePositiveInteger(text, emptyIsError ? EmptyInput::refused : EmptyInput::readsAsZero);
    });
}

TEST(ValidateTest, YearAfterThePositiveIntegerCheck) {
    // Both limits are accepted, 1980 and 2079. Of two leading blanks one is closed up and the
    // other stays: "  1996" becomes " 1996 ".
    const CheckCase cases[] = {
        {"1979", 0, 1, "1979", "Jahr nur zwischen 1980 und 2079 möglich"},
        {"1980", 0, 0, "1980", ""},
        {"2079", 0, 0, "2079", ""},
        {"2080", 0, 1, "2080", "Jahr nur zwischen 1980 und 2079 möglich"},
        {"  1996", 0, 0, " 1996 ", ""},
        {"19 96", 0, 0, "1996 ", ""},
    };
    expectCases(cases, [](char* text, int) {
        // The range is checked only on a text that the integer check has accepted and already
        // rewritten; otherwise its message stands and the result is 1.
        return validatePositiveInteger(text, EmptyInput::refused) ? 1 : validateYear(text);
    });
}

TEST(ValidateTest, Decimal) {
    // Commas become points before the verdict, so a rejected "3,5,0" is left as "3.5.0". The
    // number must start with a digit, or with a minus where that is allowed: ".5", "+5" and,
    // unlike in the integer check, " 5" are refused. A blank field reads as "0" under both flags.
    const CheckCase cases[] = {
        {"3,5     ", 0, 0, "3.5     ", ""},
        {"1 234,50", 0, 0, "1234.50 ", ""},
        {"12.     ", 0, 0, "12.     ", ""},
        {"0,5     ", 0, 0, "0.5     ", ""},
        {"        ", 0, 0, "0       ", ""},
        {"        ", 1, 0, "0       ", ""},
        {"-12,5   ", 1, 0, "-12.5   ", ""},
        {"-       ", 1, 0, "-       ", ""},
        {"-3      ", 0, 1, "-3      ", positiveDecimalMessage},
        {"3,5,0   ", 0, 1, "3.5.0   ", positiveDecimalMessage},   // both commas already points
        {"3.5.0   ", 1, 1, "3.5.0   ", anyDecimalMessage},
        {"3.5,0   ", 0, 1, "3.5.0   ", positiveDecimalMessage},
        {".5      ", 0, 1, ".5      ", positiveDecimalMessage},
        {",5      ", 0, 1, ",5      ", positiveDecimalMessage},
        {" 5      ", 0, 1, " 5      ", positiveDecimalMessage},
        {"+5      ", 1, 1, "+5      ", anyDecimalMessage},
        {"5-      ", 1, 1, "5-      ", anyDecimalMessage},
        {"1e3     ", 0, 1, "1e3     ", positiveDecimalMessage},
    };
    expectCases(cases, [](char* text, int negative) {
        return validateDecimal(text, negative ? Sign::negativeAllowed : Sign::positiveOnly, MessagePlace::bottom);
    });
}

TEST(ValidateTest, DecimalMessageAtTheUpperBox) {
    forgetMessages();
    char rate[] = "1,5x    ";
    EXPECT_EQ(validateDecimal(rate, Sign::positiveOnly, MessagePlace::top), 1);
    EXPECT_EQ(shownMessage(0), positiveDecimalMessage);
    // The lower box stays empty, which shows that the place given decides where the message goes.
    EXPECT_EQ(shownMessage(1), "");
}

TEST(ValidateTest, AnnualFileForReading) {
    ScratchDir dir;
    const WorkingIn here(dir);
    forgetMessages();
    // The year selects the file: 2001 leads to quib.01, so it has to be set before the opening.
    setReportYear("2001");
    EXPECT_EQ(openAnnualFileForReading(), 1);
    EXPECT_EQ(shownMessage(1), "Jahresdatei nicht vorhanden, ESC bricht ab");
    // A refused opening leaves no file in slot 0.
    EXPECT_EQ(openFiles.slot[0], nullptr);

    forgetMessages();
    dir.write("quib.01", "2001\n");
    EXPECT_EQ(openAnnualFileForReading(), 0);
    char year[5] = {};
    // After success the file is open at its start, so the first field read is the year line; the
    // caller closes slot 0.
    readField(year);
    EXPECT_STREQ(year, "2001");
    closeDataFile(0);
    EXPECT_EQ(shownMessage(1), "");
}

// A report of today's rules holds its currency after the year: the check before a
// new report reads the departure date of the first record behind it.
TEST(ValidateTest, AnnualFileOfTodaysRulesForAppending) {
    ScratchDir dir;
    const WorkingIn here(dir);
    // Settings are shared by the whole process, so what earlier tests left in them is reset first.
    resetSettingsState();
    settings.dottedDateFormat = 1;
    currentReport = sample_reports::twoDayTrip();
    exact(currentReport.year, "2026");
    // Puts the rules into the report before it is written, so that the record carries the currency
    // which the check has to pass over to reach the date.
    takeRules(currentReport, todaysRules);
    appendRecord(currentReport);
    setReportYear("2026");
    forgetMessages();
    EXPECT_EQ(validateAnnualFileForAppending(), 0);
    EXPECT_EQ(shownMessage(1), "");
}

}  // namespace
