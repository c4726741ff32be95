// A damaged record in the annual file: impossible dates and times and absurd rates
// give wrong amounts, but the record is read, computed and written again without
// reading or writing outside a field, and its totals stay readable numbers.
#include <gtest/gtest.h>

#include <string>

#include "core/figures.h"
#include "core/report.h"
#include "core/settings.h"
#include "core/sharing.h"
#include "tests/core/report_fixture.h"
#include "tests/support/program_files.h"

using namespace report_fixture;
using testing_support::program_files::factorFile;

namespace {

// A record of 1995 with two countries whose dates, times and rates are damaged.
std::string damagedRecord(const char* departure, const char* nextStart, const char* returnDate) {
    std::string record = "1995\r\n";
    record += std::string(departure) + "^" + nextStart + "^^^^" + returnDate + "^7\r\n";
    record += "^\r\nZiel\r\nZweck\r\n";
    record += "Inland^1e308^1e308^0\r\nAusland^9e307^46^ab\r\n^^^\r\n^^^\r\n^^^\r\n";
    record += "99^99^-9^99^^^^^^^99.99^ab.cd\r\n";
    for (int row = 0; row < expenseRowCount; ++row) record += "^^\r\n";
    record += "^^^\r\nj^n^n\r\n1e999^x\xAD";
    return record;
}

struct DamageCase {
    int dotted;
    const char* departure;
    const char* nextStart;
    const char* returnDate;
};

TEST(DamagedRecordTest, IsComputedAndWrittenAgainWithReadableTotals) {
    const DamageCase cases[] = {
        {1, "99.99.", "ab.cd.", "31.13."},
        {1, "ab.cd.", "99.99.", "-9.-9."},
        {0, "99-99", "ab-cd", "13-31"},
        {0, "-9-99", "00-00", "99-99"},
    };
    for (const DamageCase& c : cases) {
        ScratchDir dir;
        const WorkingIn here(dir);
        dir.write("quib.fkt", factorFile);
        dir.write("quib.95", damagedRecord(c.departure, c.nextStart, c.returnDate));
        resetSettingsState();
        settings.dottedDateFormat = std::int16_t(c.dotted);
        settings.routeAndMileage = 1;
        setReportYear("1995");
        ASSERT_EQ(openAnnualFileAsItStands(), AnnualOpening::opened);
        resetReport(currentReport);
        readField(currentReport.year);
        readRecordBody(currentReport, ReadByCaller::year, BlankFields::padded);
        closeDataFile(0);
        EXPECT_STREQ(currentReport.stretches[0].startDate, c.departure);

        const FactorTable factors = readFactorTable();
        const ReportFigures figures = computeReportFigures(currentReport, {&settings, &factors});
        EXPECT_EQ(figures.trip.extraCountries, 1) << c.departure;
        currentReport.totalGross = figures.totalGross;
        currentReport.totalVat = figures.totalVat;
        writeHandover(currentReport);
        const std::string stored = dir.read("quib.ueb");
        // Infinite amounts are written as 0, which the decimal conversion reads.
        EXPECT_EQ(stored.substr(stored.rfind("\r\n") + 2), "0.^0.\xAD") << c.departure;
        readHandover(currentReport);
        EXPECT_EQ(currentReport.totalGross, 0.0);
        EXPECT_STREQ(currentReport.returnDate, c.returnDate);
    }
}

}  // namespace
