// The lists of a year of today's rules: a report in EUR beside one of the same year
// entered in DM before, which the list converts at 1.95583, whatever quib.reg says;
// a year of DM reports alone listed in DM. The printed year list with its split by
// VAT rate against a golden printout, the year list on the screen, and a reprint
// that keeps the table it was computed with.
#include <gtest/gtest.h>

#include "core/figures.h"
#include "core/ratetables.h"
#include "lists/listrun.h"
#include "lists/reprint.h"
#include "tests/lists/lists_fixture.h"
#include "tests/support/todays_sample.h"

using namespace lists_fixture;

namespace {

// The report's totals as the entry saves them, from the directory's data files.
void storeComputedTotals() {
    const ReportFigures figures = computeReportFigures(currentReport, programFigureInputs());
    currentReport.totalGross = figures.totalGross;
    currentReport.totalVat = figures.totalVat;
}

// Paris without meals: 136 + 318 EUR, no VAT; the train ticket at 19 %.
std::string parisRecord() {
    currentReport = testing_support::parisTrip2026("1", "");
    storeComputedTotals();
    return onDisk(formatRecord(currentReport, RecordVariant::emptying));
}

// A day at home of 2026 in DM: half of 46 DM for 9.5 hours, 11.76 EUR.
std::string dmRecord() {
    fillReport({.date = "05.03.", .destination = "Hannover", .number = "2"});
    exact(currentReport.year, "2026");
    storeComputedTotals();
    return onDisk(formatRecord(currentReport, RecordVariant::emptying));
}

// quib.reg says "DM": the list is in EUR all the same, for the report it holds.
void writeYear2026(const ScratchDir& dir) {
    dir.copyPackageData();
    dir.write("quib.reg", "DM\r\n");
    const WorkingIn here(dir);
    dir.write("quib.26", parisRecord() + dmRecord());
}

void select2026() {
    selectFor(6);
    exact(listSelection.year, "2026");
}

TEST(ListTodays, PrintedYearListInEuro) {
    ScratchDir dir;
    listSettings();
    settings.reportNumbers = settings.printerCodesOn = settings.routeAndMileage = settings.vatSplit = 1;
    writeYear2026(dir);
    select2026();
    runWork(dir, "", [] { printList(ListKind::year); });
    testing_support::expectGolden("lists/year_2026_euro.prn", dir.read("lpt1.prn"));
}

TEST(ListTodays, YearListOnTheScreenInEuro) {
    ScratchDir dir;
    listSettings();
    writeYear2026(dir);
    select2026();
    const auto result = runWork(dir, "{Snap}{Esc}", [] { showYearList(); });
    ASSERT_EQ(result.snapshots.size(), 1u);
    const auto& screen = result.snapshots[0];
    EXPECT_EQ(testing_support::textAt(screen.cells, 1, 16, 19), "Brutto EUR  Mw. EUR");
    EXPECT_EQ(testing_support::textAt(screen.cells, 6, 4, 31), "      02.03.    573.00    19.00");
    EXPECT_EQ(testing_support::textAt(screen.cells, 9, 4, 31), "      05.03.     11.76     0.00");
    EXPECT_EQ(testing_support::textAt(screen.cells, 13, 4, 33), "Reisekosten Brutto:    584.76 EUR");
}

// A year holding DM reports alone is listed in DM, also without quib.reg.
TEST(ListTodays, AYearOfDmReportsIsListedInDm) {
    ScratchDir dir;
    listSettings();
    dir.copyPackageData();
    {
        const WorkingIn here(dir);
        dir.write("quib.26", dmRecord());
    }
    select2026();
    const auto result = runWork(dir, "{Snap}{Esc}", [] { showYearList(); });
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(testing_support::textAt(result.snapshots[0].cells, 1, 17, 18), "Brutto DM   Mw. DM");
    EXPECT_EQ(testing_support::textAt(result.snapshots[0].cells, 6, 4, 31), "      05.03.     23.00     0.00");
}

// Paris from 4 to 6 January 2027 with a breakfast on the 5th, entered with the
// table of 2026: reprinted after a table of 2027 has been delivered, it shows the
// figures it was saved with (124.40 + 318.00 EUR).
TEST(ListTodays, AReprintKeepsTheTableItWasComputedWith) {
    ScratchDir dir;
    listSettings();
    dir.copyPackageData();
    dir.removeTablesAfter(2026);
    const TravelReport paris = testing_support::parisTrip2027("1");
    const auto reprint = [&] {
        resetRateTablesState();
        runWork(dir, "", [&paris] { printStoredReport(paris); });
        return dir.read("lpt1.prn");
    };
    const std::string before = reprint();
    EXPECT_NE(before.find("Tagegeld                             124.40       124.40"), std::string::npos) << before;
    dir.write("quib.a27", "Paris_______________ 60.00  40.00 200.00\r\nLuxemburg___________ 63.00  42.00 139.00\r\n");
    const std::string both = reprint();
    EXPECT_EQ(both, before + before);
}

}  // namespace
