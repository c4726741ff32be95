// The split of a report's total by VAT rate, and its table in the lists' mode.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "console/system.h"
#include "core/numbers.h"
#include "tests/printouts/printout_fixture.h"
#include "tests/support/program_files.h"
#include "tests/support/sample_reports.h"

using namespace printout_fixture;

namespace {

std::vector<std::string> linesOf(const VatSplit& split) {
    return std::vector<std::string>(split.lines, split.lines + split.count);
}

TEST(VatSplit, MergesEqualRatesDropsCancelledOnesAndSortsByRate) {
    minimalReport();
    addExpense(0, "Tagungsgebühr", 100.0, 16.0);
    addExpense(1, "Porto", 3.0, 15.0);
    addExpense(2, "Fachbuch", 50.0, 16.0);
    addExpense(3, "Taxi", 50.0, 7.0);
    addExpense(4, "Taxi storniert", -50.0, 7.0);
    const VatSplit split = computeVatSplit(figures, false);
    // Slot order: per diem 0 %, 16 %, 15 %; the lines go by rate.
    EXPECT_EQ(split.count, 3);
    EXPECT_EQ(split.rate[1], 16.0);
    EXPECT_DOUBLE_EQ(split.net[1], 150.0 / 1.16);
    EXPECT_EQ(linesOf(split), (std::vector<std::string>{" 0.00%:      59.00 DM     59.00 DM",
                                                        "15.00%:       3.00 DM      2.61 DM",
                                                        "16.00%:     150.00 DM    129.31 DM"}));
}

TEST(VatSplit, TakesStretchesKmMoneyAndOnlyTheRowsInUse) {
    minimalReport();
    figures.trip.extraCountries = 1;
    Amounts& amounts = figures.amounts;
    amounts.vatRate[1] = 20.0;
    amounts.perDiem[1] = 60.0;
    amounts.perDiemVat[1] = 10.0;
    amounts.overnight[1] = 120.0;
    amounts.overnightVat[1] = 20.0;
    amounts.kmVatRate = 0.0;
    amounts.kmGross = 41.0;
    amounts.vatRate[2] = 7.0;  // a stretch beyond the countries in use
    amounts.perDiem[2] = 10.0;
    amounts.expenseVatRate[0] = 7.0;  // a row beyond the rows in use
    amounts.expenseGross[0] = 10.0;
    const VatSplit split = computeVatSplit(figures, false);
    EXPECT_EQ(linesOf(split), (std::vector<std::string>{" 0.00%:     100.00 DM    100.00 DM",
                                                        "20.00%:     180.00 DM    150.00 DM"}));
}

struct SumCase {
    const char* name;
    std::function<void(TravelReport&, Settings&)> change;
};

// The sums of a report of the 1996 rules taken straight from its fields are those of
// its figures, bit for bit, whatever it holds: the list's table and a reprint agree.
TEST(VatSplit, TheSumsFromTheFieldsAreThoseOfTheFigures) {
    const auto expense = [](TravelReport& r, int row, const char* text, const char* gross, const char* rate) {
        testing_support::typed(r.expenses[row].expenseText, text);
        testing_support::typed(r.expenses[row].grossAmount, gross);
        testing_support::typed(r.expenses[row].expenseVatRate, rate);
    };
    const SumCase cases[] = {
        {"full report", [](TravelReport&, Settings&) {}},
        {"km money not counted", [](TravelReport&, Settings& s) { s.routeAndMileage = 0; }},
        {"per diem zeroed", [](TravelReport& r, Settings&) { std::strcpy(r.perDiemZeroed, "j"); }},
        {"rates 16 and 16.0, a cancelled one, 0 % after the km money",
         [&](TravelReport& r, Settings&) {
             expense(r, 12, "Tagung", "100", "16");
             expense(r, 13, "Buch", "50.5", "16.0");
             expense(r, 14, "Taxi", "-87.5", "7");
             expense(r, 15, "Porto", "3", "0");
         }},
        {"one country, no expenses", [](TravelReport& r, Settings&) { r = sample_reports::twoDayTrip(); }},
    };
    testing_support::ScratchDir dir;
    dir.write("quib.fkt", testing_support::program_files::factorFile);
    const testing_support::WorkingIn here(dir);
    const FactorTable factors = readFactorTable();
    for (const SumCase& c : cases) {
        TravelReport report = sample_reports::fullReport();
        Settings configured;
        configured.dottedDateFormat = configured.routeAndMileage = 1;
        c.change(report, configured);
        const FigureInputs inputs{&configured, &factors};
        const RateSums fromFigures = sumByRate(computeReportFigures(report, inputs));
        const RateSums fromFields = sumByRateOf1996Report(report, inputs);
        ASSERT_EQ(fromFields.count, fromFigures.count) << c.name;
        EXPECT_GT(fromFields.count, 0) << c.name;
        for (int i = 0; i < fromFields.count; ++i) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(fromFields.rate[i]), std::bit_cast<std::uint64_t>(fromFigures.rate[i]))
                << c.name << " " << i;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(fromFields.net[i]), std::bit_cast<std::uint64_t>(fromFigures.net[i]))
                << c.name << " " << i;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(fromFields.gross[i]),
                      std::bit_cast<std::uint64_t>(fromFigures.gross[i]))
                << c.name << " " << i;
        }
    }
}

// A table merged elsewhere (a year list's): rate and net of each slot, lines built.
VatSplit tableOf(std::initializer_list<std::pair<double, double>> ratesAndNets) {
    VatSplit table;
    for (const auto& [rate, net] : ratesAndNets) {
        table.rate[table.count] = rate;
        table.net[table.count] = net;
        ++table.count;
    }
    buildVatSplitLines(table);
    return table;
}

TEST(VatSplit, BuildsLinesForATableMergedElsewhere) {
    EXPECT_EQ(linesOf(tableOf({{15.0, 1000.0}, {7.0, -20.0}})),
              (std::vector<std::string>{" 7.00%:     -21.40 DM    -20.00 DM", "15.00%:    1150.00 DM   1000.00 DM"}));
}

// The rate goes through 5 significant digits and the amounts through 8 before they
// are printed (6.994999 prints as 7.00, 1234.5649999 as 1234.57); a year's sum of
// 150000 DM is wider than its column and is printed whole.
TEST(VatSplit, LinesOfReducedDigitsAndOfWideAmounts) {
    EXPECT_EQ(linesOf(tableOf({{6.994999, 1234.5649999}, {0.0, 150000.0}})),
              (std::vector<std::string>{" 0.00%:   150000.00 DM  150000.00 DM", " 7.00%:    1320.92 DM   1234.57 DM"}));
}

// An amount too wide for the line's room is cut where the printf form of the line
// cut it, at the room of 63 characters.
TEST(VatSplit, ALineTooWideIsCutAtItsRoom) {
    const double huge = 1e40;
    char expected[vatSplitLineWidth + 1];
    std::snprintf(expected, sizeof expected, "%5.2f%%:  % 9.2f DM % 9.2f DM", 7.0, reduceToDigits(107.0 * huge * 0.01, 8),
                  reduceToDigits(huge, 8));
    EXPECT_EQ(linesOf(tableOf({{7.0, huge}})), std::vector<std::string>{expected});
}

// A year list table of three rates.
VatSplit listTable() { return tableOf({{15.0, 2000.0}, {7.0, 300.0}, {0.0, 1234.5}}); }

// The table printed in list mode on a page that already holds `lineCount` lines.
std::string listModeTable(int lineCount) {
    return printedBy([lineCount] {
        ListPage page{lineCount, 2, "Jahres-Reiseabrechnung 1996"};
        if (!openPrinter(printJob("Jahresliste"))) return;
        printListVatSplit(listTable(), page);
        closePrinter();
    });
}

TEST(VatSplit, ListModeStartsANewPageOnlyWhenTheTableDoesNotFit) {
    plainSettings();
    const std::string fits = listModeTable(27);  // 27 + 3 lines = 30
    const std::string newPage = listModeTable(28);
    testing_support::expectGolden("printout/vat_split_list_new_page.prn", newPage);
    const std::string pageHead = "\f\r\n" + std::string(126, "─"_cp[0]) + "\r\nSeite 3   Jahres-Reiseabrechnung 1996\r\n";
    EXPECT_EQ(newPage, pageHead + fits);
}

TEST(VatSplit, ListModeCountsThePageAndItsLines) {
    plainSettings();
    testing_support::ScratchDir dir;
    const auto result = runPrintout(dir, [] {
        ListPage page{28, 2, "Jahres-Reiseabrechnung 1996"};
        if (openPrinter(printJob("Jahresliste"))) printListVatSplit(listTable(), page);
        closePrinter();
        // The page line and the table's head, 3 lines and rule on page 3.
        platform::exitProcess(page.pageNumber == 3 && page.lineCount == 3 + 3 + 6 ? 0 : 1);
    });
    EXPECT_EQ(result.exitCode, 0);
}

}  // namespace
