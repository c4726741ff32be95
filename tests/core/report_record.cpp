// The annual-file form of a report, byte for byte: appending to quib.yy, reading
// records back, the hand-over file quib.ueb, the totals' general conversion, a
// damaged file, and emptying a report for a new entry.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "core/calendar.h"
#include "core/recordtext.h"
#include "core/report.h"
#include "core/rules.h"
#include "core/todaysrules.h"
#include "console/headless.h"
#include "core/settings.h"
#include "core/sharing.h"
#include "files/locks.h"
#include "tests/core/report_fixture.h"
#include "tests/support/sample_reports.h"

using namespace report_fixture;

namespace {

const std::string terminator = "\xAD";  // the record terminator on the disk

std::string repeated(const std::string& text, int count) {
    std::string all;
    for (int i = 0; i < count; ++i) all += text;
    return all;
}

// The two-day trip in one country of the sample reports: no numbers, no names, no
// km, no expenses; meals typed as nothing (the check makes them "0 ").
void minimalReport() {
    resetSettingsState();
    settings.dottedDateFormat = 1;
    currentReport = sample_reports::twoDayTrip();
}

const std::string minimalRecord = dosLines({
    "1996",
    "02.05.^^^^^03.05.^",
    "^",
    padded("Hannover", 60),
    padded("Messebesuch", 60),
    padded("Inland", 20) + "^46^39^0",
    "^^^", "^^^", "^^^", "^^^",
    "0 ^0 ^^^^^^^^^08.00^17.30",
    "^^", "^^", "^^", "^^", "^^", "^^", "^^", "^^", "^^", "^^",
    "^^", "^^", "^^", "^^", "^^", "^^", "^^", "^^", "^^", "^^",
    "^^^",
    "n^n^n",
    "59.^0." + terminator,
});

// Reads the next record of the file in slot 0; false at the end of the file.
bool readNextRecord() {
    resetReport(currentReport);
    currentReport.year[0] = '\0';
    readField(currentReport.year);
    if (currentReport.year[0] == '\0') return false;
    readRecordBody(currentReport, ReadByCaller::year, BlankFields::padded);
    return true;
}

TEST(ReportRecordTest, MinimalReportIsStoredWithItsEmptyFieldsEmpty) {
    ScratchDir dir;
    const WorkingIn here(dir);
    minimalReport();
    appendRecord(currentReport);
    const std::string stored = dir.read("quib.96");
    EXPECT_EQ(stored, minimalRecord);
    std::size_t lineEnds = 0;
    for (std::size_t at = stored.find("\r\n"); at != std::string::npos; at = stored.find("\r\n", at + 2)) ++lineEnds;
    EXPECT_EQ(lineEnds, 33u);  // 34 lines
    EXPECT_EQ(openFiles.slot[0], nullptr);
}

TEST(ReportRecordTest, SecondRecordFollowsDirectlyAfterTheTerminator) {
    ScratchDir dir;
    const WorkingIn here(dir);
    minimalReport();
    appendRecord(currentReport);
    minimalReport();
    typed(currentReport.travellerName, "Jörg Müller");
    exact(currentReport.number, "18");
    typed(currentReport.expenses[0].expenseText, "Hotel Post");
    typed(currentReport.expenses[0].grossAmount, "120.50");
    typed(currentReport.expenses[0].expenseVatRate, "15");
    currentReport.totalGross = 179.5;
    currentReport.totalVat = 15.717391;
    appendRecord(currentReport);

    const std::string stored = dir.read("quib.96");
    ASSERT_EQ(stored.substr(0, minimalRecord.size()), minimalRecord);
    const std::string second = stored.substr(minimalRecord.size());
    EXPECT_EQ(second.substr(0, 6), "1996\r\n");
    EXPECT_NE(second.find("02.05.^^^^^03.05.^18\r\n" + padded("Jörg Müller", 30) + "^\r\n"), std::string::npos);
    EXPECT_NE(second.find("\r\n" + padded("Hotel Post", 30) + "^120.50  ^15    \r\n^^\r\n"), std::string::npos);
    EXPECT_EQ(second.substr(second.rfind("\r\n")), "\r\n179.5^15.717391" + terminator);

    setReportYear("1996");
    ASSERT_EQ(openAnnualFileAsItStands(), AnnualOpening::opened);
    ASSERT_TRUE(readNextRecord());
    EXPECT_EQ(currentReport.travellerName, std::string(30, ' '));
    EXPECT_EQ(currentReport.totalGross, 59.0);
    ASSERT_TRUE(readNextRecord());
    EXPECT_EQ(currentReport.travellerName, padded("Jörg Müller", 30));
    EXPECT_STREQ(currentReport.number, "18");
    EXPECT_STREQ(currentReport.stretches[0].startDate, "02.05.");
    EXPECT_EQ(currentReport.stretches[1].country, std::string(20, ' '));
    EXPECT_STREQ(currentReport.expenses[0].grossAmount, "120.50  ");
    EXPECT_EQ(currentReport.expenses[1].grossAmount, std::string(8, ' '));
    EXPECT_STREQ(currentReport.returnTime, "17.30");
    EXPECT_STREQ(currentReport.oneDayTrip, "n");
    EXPECT_EQ(currentReport.totalGross, 179.5);
    EXPECT_EQ(currentReport.totalVat, 15.717391);
    EXPECT_FALSE(readNextRecord());
    closeDataFile(0);
}

// A file that a DOS program ended with Ctrl+Z (its end-of-file mark) would hide a
// record appended after the mark from every reader: the save takes the marks at the
// very end away first, and the reports before them stay byte for byte.
TEST(ReportRecordTest, ASaveTakesTheEndOfFileMarksAtTheEndAway) {
    for (const std::string marks : {"\x1A", "\x1A\x1A"}) {
        ScratchDir dir;
        const WorkingIn here(dir);
        dir.write("quib.96", minimalRecord + marks);
        minimalReport();
        ASSERT_TRUE(appendRecord(currentReport));
        EXPECT_EQ(dir.read("quib.96"), minimalRecord + minimalRecord) << marks.size();
        setReportYear("1996");
        ASSERT_EQ(openAnnualFileAsItStands(), AnnualOpening::opened);
        EXPECT_TRUE(readNextRecord());
        EXPECT_TRUE(readNextRecord());
        EXPECT_FALSE(readNextRecord());
        closeDataFile(0);
    }
}

TEST(ReportRecordTest, CallerMayReadTheDepartureDateItself) {
    ScratchDir dir;
    const WorkingIn here(dir);
    minimalReport();
    appendRecord(currentReport);
    setReportYear("1996");
    ASSERT_EQ(openAnnualFileAsItStands(), AnnualOpening::opened);
    resetReport(currentReport);
    readField(currentReport.year);
    readField(currentReport.stretches[0].startDate);
    readRecordBody(currentReport, ReadByCaller::yearAndDepartureDate, BlankFields::asRead);
    closeDataFile(0);
    EXPECT_STREQ(currentReport.stretches[0].startDate, "02.05.");
    EXPECT_STREQ(currentReport.returnDate, "03.05.");
    EXPECT_EQ(currentReport.destination, padded("Hannover", 60));
    // Without padding the blank fields stay as stored: empty.
    EXPECT_STREQ(currentReport.travellerName, "");
    EXPECT_EQ(currentReport.totalGross, 59.0);
}

TEST(ReportRecordTest, HandoverKeepsBlankNames) {
    ScratchDir dir;
    const WorkingIn here(dir);
    minimalReport();
    writeHandover(currentReport);
    const std::string stored = dir.read("quib.ueb");
    EXPECT_NE(stored.find("\r\n" + std::string(30, ' ') + "^" + std::string(30, ' ') + "\r\n"), std::string::npos);
    EXPECT_NE(stored.find("\r\n" + repeated(std::string(30, ' ') + "^" + std::string(8, ' ') + "^" + std::string(6, ' ') + "\r\n", 20)),
              std::string::npos);

    resetReportState();
    setReportYear("1995");
    readHandover(currentReport);
    EXPECT_EQ(currentReport.travellerName, std::string(30, ' '));
    EXPECT_EQ(currentReport.department, std::string(30, ' '));
    EXPECT_STREQ(currentReport.year, "1996");
    EXPECT_STREQ(reportYear.extension, "96");
    EXPECT_EQ(reportYear.isLeapYear, 1);
    EXPECT_EQ(openFiles.slot[0], nullptr);
}

// A report of today's rules holds its currency after the year; every reader of
// this version takes it back, and the annual file takes further records after it.
// An older version reads the currency as the departure date and stops at its check
// of the date form ("Datumsformat ist falsch eingestellt!"); its export reports a
// field more than the line should have. Neither takes the report for a DM trip.
TEST(ReportRecordTest, TodaysRulesReportCarriesItsCurrencyAfterTheYear) {
    ScratchDir dir;
    const WorkingIn here(dir);
    minimalReport();
    exact(currentReport.year, "2026");
    takeRules(currentReport, todaysRules);
    appendRecord(currentReport);
    const std::string stored = dir.read("quib.26");
    EXPECT_EQ(stored, "2026^EUR" + minimalRecord.substr(4));

    TravelReport fromText;
    std::string text = stored;
    std::erase(text, '\r');
    EXPECT_EQ(readRecordText(text, fromText).fault, RecordFault::none);
    EXPECT_EQ(&rulesOf(fromText), &todaysRules);
    EXPECT_STREQ(fromText.stretches[0].startDate, "02.05.");
    EXPECT_EQ(readRecordText("2026^EUR^X" + text.substr(8), fromText).field, 1);

    minimalReport();
    exact(currentReport.year, "2026");
    appendRecord(currentReport);
    setReportYear("2026");
    ASSERT_EQ(openAnnualFileAsItStands(), AnnualOpening::opened);
    ASSERT_TRUE(readNextRecord());
    EXPECT_EQ(&rulesOf(currentReport), &todaysRules);
    EXPECT_STREQ(currentReport.stretches[0].startDate, "02.05.");
    EXPECT_EQ(currentReport.totalGross, 59.0);
    ASSERT_TRUE(readNextRecord());
    EXPECT_NE(&rulesOf(currentReport), &todaysRules);
    EXPECT_FALSE(readNextRecord());
    closeDataFile(0);

    ASSERT_EQ(openAnnualFileAsItStands(), AnnualOpening::opened);
    char year[5] = {}, departureDate[7] = {};
    readField(year);
    readField(departureDate);  // as the record of 1996 has it
    closeDataFile(0);
    EXPECT_FALSE(inSettingsDateForm(departureDate));

    minimalReport();
    exact(currentReport.year, "2026");
    takeRules(currentReport, todaysRules);
    writeHandover(currentReport);
    resetReport(currentReport);
    readHandover(currentReport);
    EXPECT_EQ(&rulesOf(currentReport), &todaysRules);
}

// The form with meals per day holds the table year and one mark a day after the
// mark on line 1 (2 to 4 May, a lunch on the 3rd). Every reader of this version
// takes it back, the field reader and the scan alike, and quib.ueb with it. The
// readers of the versions before take it for no other kind of record:
// - the one that knew the mark reads the table year as the departure date, which
//   fails the date check ("Datumsformat ist falsch eingestellt!"), refuses it as
//   quib.ueb (its two forms end their fields otherwise) and, in its export, finds
//   more fields on line 1 than its two forms have ("mehr Felder als vorgesehen");
// - the one before it reads the mark as the departure date, as for the first form.
TEST(ReportRecordTest, MealMarksFollowTheMarkAndAnOlderReaderStops) {
    ScratchDir dir;
    const WorkingIn here(dir);
    minimalReport();
    exact(currentReport.year, "2026");
    takeRules(currentReport, todaysRules);
    exact(currentReport.returnDate, "04.05.");
    exact(currentReport.tableYear, "2026");
    exact(currentReport.mealMarks, "020");
    appendRecord(currentReport);
    const std::string stored = dir.read("quib.26");
    EXPECT_EQ(stored.substr(0, stored.find("\r\n")), "2026^EUR^2026^020");

    std::string text = stored;
    std::erase(text, '\r');
    TravelReport fromText;
    EXPECT_EQ(readRecordText(text, fromText).fault, RecordFault::none);
    EXPECT_STREQ(fromText.tableYear, "2026");
    EXPECT_STREQ(fromText.mealMarks, "020");
    EXPECT_STREQ(fromText.stretches[0].startDate, "02.05.");
    setReportYear("2026");
    ASSERT_EQ(openAnnualFileAsItStands(), AnnualOpening::opened);
    ASSERT_TRUE(readNextRecord());
    closeDataFile(0);
    EXPECT_EQ(formatRecord(currentReport, RecordVariant::emptying), formatRecord(fromText, RecordVariant::emptying));
    EXPECT_STREQ(currentReport.mealMarks, "020");
    writeHandover(currentReport);
    resetReport(currentReport);
    readHandover(currentReport);
    EXPECT_STREQ(currentReport.mealMarks, "020");

    // The field reader of the version that knew the mark: the year, the mark after
    // a "^", then the departure date.
    ASSERT_EQ(openAnnualFileAsItStands(), AnnualOpening::opened);
    char year[5] = {}, mark[4] = {}, departureDate[7] = {};
    readField(year);
    readField(mark);
    readField(departureDate);
    closeDataFile(0);
    EXPECT_STREQ(mark, "EUR");
    EXPECT_FALSE(inSettingsDateForm(departureDate));
    // Its quib.ueb check: the field ends of its two forms, the first of each written here.
    TravelReport dm, firstForm;
    takeRules(firstForm, todaysRules);
    const auto ends = [](const std::string& record) {
        std::string marks;
        for (const char c : record)
            if (c == '^' || c == '\n' || c == '\xAD') marks += c;
        return marks;
    };
    const std::string found = ends(text);
    EXPECT_NE(found, ends(formatRecord(dm, RecordVariant::keeping)));
    EXPECT_NE(found, ends(formatRecord(firstForm, RecordVariant::keeping)));
    // Its export: line 1 of its forms holds one or two fields, this one four.
    EXPECT_EQ(std::count(text.begin(), text.begin() + long(text.find('\n')), '^'), 3);
}

struct TotalCase {
    double total;
    const char* stored;
};

TEST(ReportRecordTest, TotalsInTheGeneralConversion) {
    const TotalCase cases[] = {{0.0, "0."}, {88.5, "88.5"}, {50.0, "50."}, {0.05, "5.e-002"}, {1234.56, "1234.56"}};
    for (const TotalCase& c : cases) {
        ScratchDir dir;
        const WorkingIn here(dir);
        minimalReport();
        currentReport.totalGross = c.total;
        currentReport.totalVat = c.total;
        writeHandover(currentReport);
        const std::string stored = dir.read("quib.ueb");
        EXPECT_EQ(stored.substr(stored.rfind("\r\n") + 2), std::string(c.stored) + "^" + c.stored + terminator);
        currentReport.totalGross = currentReport.totalVat = -1.0;
        readHandover(currentReport);
        EXPECT_EQ(currentReport.totalGross, c.total) << c.stored;
        EXPECT_EQ(currentReport.totalVat, c.total) << c.stored;
    }
}

TEST(ReportRecordTest, DamagedFieldsAreCutToTheirWidth) {
    ScratchDir dir;
    const WorkingIn here(dir);
    minimalReport();
    writeHandover(currentReport);
    std::string stored = dir.read("quib.ueb");
    // A number of 6 digits, a name of 40 characters and a breakfast count of 5.
    stored.replace(stored.find("03.05.^") + 7, 0, "123456");
    const std::string blankName = "\r\n" + std::string(30, ' ') + "^";
    stored.replace(stored.find(blankName) + 2, 30, std::string(35, 'N') + "XXXXX");
    stored.replace(stored.find("0 ^0 ^"), 2, "12345");
    dir.write("quib.ueb", stored);
    readHandover(currentReport);
    EXPECT_STREQ(currentReport.number, "1234");
    EXPECT_EQ(currentReport.travellerName, std::string(30, 'N'));
    EXPECT_EQ(currentReport.department, std::string(30, ' '));
    EXPECT_EQ(currentReport.destination, padded("Hannover", 60));
    EXPECT_STREQ(currentReport.stretches[0].breakfasts, "12");
    EXPECT_STREQ(currentReport.stretches[0].mainMeals, "0 ");
    EXPECT_STREQ(currentReport.returnTime, "17.30");
    EXPECT_EQ(currentReport.totalGross, 59.0);
}

TEST(ReportRecordTest, EachYearHasItsAnnualFile) {
    ScratchDir dir;
    const WorkingIn here(dir);
    for (const char* year : {"1980", "1999", "2000", "2001", "2079"}) {
        minimalReport();
        exact(currentReport.year, year);
        setReportYear("1996");  // the record still goes into the file of its own year
        appendRecord(currentReport);
        EXPECT_TRUE(dir.exists(std::string("quib.") + (year + 2))) << year;
    }
    EXPECT_FALSE(dir.exists("quib.96"));
}

TEST(ReportRecordTest, ResetReportLeavesTheBlankFieldsFullWidth) {
    currentReport.totalGross = 12.0;
    exact(currentReport.stretches[0].country, "Inland");
    resetReport(currentReport);
    EXPECT_EQ(currentReport.travellerName, std::string(30, ' '));
    EXPECT_EQ(currentReport.department, std::string(30, ' '));
    EXPECT_STREQ(currentReport.stretches[0].country, "");
    for (int i = 1; i < stretchCount; ++i) EXPECT_EQ(currentReport.stretches[i].country, std::string(20, ' '));
    for (const ExpenseRow& row : currentReport.expenses) {
        EXPECT_EQ(row.expenseText, std::string(30, ' '));
        EXPECT_EQ(row.grossAmount, std::string(8, ' '));
        EXPECT_EQ(row.expenseVatRate, std::string(6, ' '));
    }
    EXPECT_STREQ(currentReport.purpose, "");
    EXPECT_STREQ(currentReport.overnightAllowance, "n");
    EXPECT_STREQ(currentReport.perDiemZeroed, "n");
    EXPECT_STREQ(currentReport.oneDayTrip, "n");
    EXPECT_EQ(currentReport.totalGross, 0.0);
}

TEST(ReportRecordTest, AnnualFileThatCannotBeOpenedIsFatal) {
    ScratchDir dir;
    std::filesystem::create_directory(dir.file("quib.96"));
    const std::string dialog = fatalFailureLine(dir, [] {
        minimalReport();
        appendRecord(currentReport);
    });
    EXPECT_NE(dialog.find("Datei quib.96"), std::string::npos) << dialog;
}

// Whether another process could take the exclusive lock of the annual files now.
bool annualLockFree() {
    const pid_t child = fork();
    if (child == 0)
        _exit(platform::takeLock("quib.lck", 0, platform::LockMode::exclusive, 0) == platform::LockOutcome::taken);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

std::string told;

// An annual file that is a link is refused by the append's own opening and told by
// name, whether it was there when the save took the lock or was planted while the
// save holds it: nothing is written through it, and the lock is let go.
TEST(ReportRecordTest, AnAnnualFileThatIsALinkIsRefusedByTheAppend) {
    installRefusalHandler([](std::string_view text, std::string_view) { told = text; });
    for (const bool plantedUnderTheLock : {false, true}) {
        ScratchDir dir;
        const WorkingIn here(dir);
        dir.write("privat", "geheim");
        minimalReport();
        setReportYear(currentReport.year);
        told.clear();
        if (plantedUnderTheLock) {
            ASSERT_TRUE(lockAnnualFiles(AnnualAccess::changing));
        }
        std::filesystem::create_symlink(dir.file("privat"), dir.file("quib.96"));
        EXPECT_FALSE(appendRecord(currentReport)) << plantedUnderTheLock;
        if (plantedUnderTheLock) unlockAnnualFiles();
        EXPECT_EQ(told, toCp437("quib.96 ist ein Verweis, Jahresdatei nicht geändert")) << plantedUnderTheLock;
        EXPECT_EQ(dir.read("privat"), "geheim");
        EXPECT_EQ(openFiles.slot[0], nullptr);
        EXPECT_TRUE(annualLockFree()) << plantedUnderTheLock;
    }
    installRefusalHandler(nullptr);
}

}  // namespace
