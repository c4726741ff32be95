// The lists of a year of today's rules, quib.reg "EUR": a report in EUR beside one
// of the same year entered in DM before, which the list converts at 1.95583. The
// printed year list with its split by VAT rate against a golden printout, and the
// year list on the screen.
#include <gtest/gtest.h>

#include "core/figures.h"
#include "lists/listrun.h"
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

void writeYear2026(const ScratchDir& dir) {
    dir.copyPackageData();
    dir.write("quib.reg", "EUR\r\n");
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
    EXPECT_EQ(testing_support::textAt(screen.cells, 1, 17, 19), "Brutto EUR  Mw. EUR");
    EXPECT_EQ(testing_support::textAt(screen.cells, 6, 4, 31), "      02.03.    573.00    19.00");
    EXPECT_EQ(testing_support::textAt(screen.cells, 9, 4, 31), "      05.03.     11.76     0.00");
    EXPECT_EQ(testing_support::textAt(screen.cells, 13, 4, 33), "Reisekosten Brutto:    584.76 EUR");
}

}  // namespace
