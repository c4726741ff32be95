// The printout of one report, compared byte for byte with golden printouts
// (code page 437, CR LF), and what the printout leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "core/numbers.h"
#include "console/system.h"
#include "tests/printouts/printout_fixture.h"

using namespace printout_fixture;
using testing_support::ScratchDir;

namespace {

// Stretch 0 is the first country, so the index of a further stretch is also the number of extra
// countries up to it: stretch 2 gives 2. Taking the maximum keeps the count right in whatever
// order the stretches are added.
void addCountry(int stretch, std::string_view country, std::string_view startDate) {
    typed(sample.stretches[stretch].country, country);
    exact(sample.stretches[stretch].startDate, startDate);
    figures.trip.extraCountries = std::max(figures.trip.extraCountries, stretch);
}

void setMeals(int stretch, std::string_view breakfasts, std::string_view mainMeals) {
    typed(sample.stretches[stretch].breakfasts, breakfasts);
    typed(sample.stretches[stretch].mainMeals, mainMeals);
}

// The amount is gross, so its VAT is the part contained in it: 107.00 at 7 % holds 107 * 7 / 107 =
// 7.00.
void setPerDiem(int stretch, double gross, double rate) {
    Amounts& amounts = figures.amounts;
    amounts.vatRate[stretch] = rate;
    amounts.perDiem[stretch] = gross;
    amounts.perDiemVat[stretch] = gross * rate / (100.0 + rate);
    // The totals are summed afresh over the stretches, so replacing the 59.00 that minimalReport
    // put in stretch 0 does not count it twice.
    amounts.perDiemTotal = amounts.perDiemVatTotal = 0.0;
    for (int i = 0; i < stretchCount; ++i) {
        amounts.perDiemTotal += amounts.perDiem[i];
        amounts.perDiemVatTotal += amounts.perDiemVat[i];
    }
}

// The grand totals of the amounts as they stand.
void settleTotals() {
    // Call this last in a setup: addTypedExpense and setPerDiem leave the grand totals alone, and
    // they are rebuilt here from nothing. In overnightAndKm that gives 59.00 + 39.00 + 179.40 +
    // 12.00 + 25.50 = 314.90.
    const Amounts& amounts = figures.amounts;
    figures.totalGross = amounts.perDiemTotal + amounts.overnightTotal + amounts.kmGross;
    figures.totalVat = amounts.perDiemVatTotal + amounts.overnightVatTotal + amounts.kmVat;
    // Only rows below expenseLineCount count; addExpense raises it to the highest row filled.
    for (int row = 0; row < figures.trip.expenseLineCount; ++row) {
        figures.totalGross += amounts.expenseGross[row];
        figures.totalVat += amounts.expenseVat[row];
    }
}

// The figures are read back from the typed fields, so the text in the report and the number in the
// figures cannot drift apart.
void addTypedExpense(int row, std::string_view text, std::string_view gross, std::string_view rate) {
    exact(sample.expenses[row].grossAmount, gross);
    typed(sample.expenses[row].expenseVatRate, rate);
    addExpense(row, text, textToDouble(sample.expenses[row].grossAmount),
               textToDouble(sample.expenses[row].expenseVatRate));
}

void mealDeductions() {
    minimalReport();
    addCountry(1, "Österreich", "03.05.");
    addCountry(2, "Schweiz", "05.05.");
    exact(sample.returnDate, "06.05.");
    setMeals(0, "2", "");
    setMeals(1, "1", "2");
    setMeals(2, "", "1");
    // The three amounts add up to a per diem total of 196.00.
    setPerDiem(0, 33.10, 0.0);
    setPerDiem(1, 70.20, 0.0);
    setPerDiem(2, 92.70, 0.0);
    settleTotals();
}

// The readings are 345 km apart, but no km amount is set, so the totals of minimalReport still
// hold and need no settling.
void odometer() {
    minimalReport();
    typed(sample.kmAtDeparture, "12000");
    typed(sample.kmAtReturn, "12345");
}

void perDiemZeroed() {
    minimalReport();
    exact(sample.perDiemZeroed, "j");
    // The flag in the report does not change the figures, so the 59.00 is cleared here as well;
    // the total is then the 180.00 of the ticket alone.
    setPerDiem(0, 0.0, 0.0);
    addTypedExpense(0, "Bahnfahrkarte 2. Klasse", "180.00", "7");
    settleTotals();
}

void overnightAndKm() {
    odometer();
    settings.routeAndMileage = 1;
    exact(sample.overnightAllowance, "j");
    figures.amounts.overnight[0] = figures.amounts.overnightTotal = 39.0;
    exact(sample.kmRate, "0.52");
    exact(sample.kmVatRate, "0");
    // 345 is the distance between the odometer readings set by odometer() and must change with
    // them.
    figures.amounts.kmGross = 0.52 * 345;
    addTypedExpense(0, "Parkgebühr Messe", "12.00", "15");
    addTypedExpense(1, "Taxi", "25.50", "7");
    settleTotals();
}

void namesAndNumber() {
    minimalReport();
    settings.multipleTravellers = 1;
    settings.reportNumbers = 1;
    // Control sequences, such as the bold ones set by plainSettings, are sent only with this
    // switch on.
    settings.printerCodesOn = 1;
    typed(sample.number, "17");
    typed(sample.travellerName, "Erika Mustermann");
    typed(sample.department, "Vertrieb");
}

void isoDates() {
    minimalReport();
    // The switch does not rewrite dates already filled in, so today's date, the start and the
    // return are entered again, with the month before the day.
    settings.dottedDateFormat = 0;
    settings.printReturnDate = 1;
    exact(dates.today, "96-05-10");
    exact(sample.stretches[0].startDate, "05-02");
    addCountry(1, "Frankreich", "05-03");
    exact(sample.returnDate, "05-03");
    setPerDiem(1, 40.0, 0.0);
    settleTotals();
}

void leftMargin() {
    odometer();
    settings.leftMarginOn = 1;
    settings.boxLinesOnPrint = 0;
    // Built again, because odometer() reaches plainSettings, which built it before the margin was
    // switched on.
    buildMarginText();
    addTypedExpense(0, "Tagungsgebühr", "250.00", "15");
    settleTotals();
}

void sevenBit() {
    namesAndNumber();
    settings.sevenBitCharset = 1;
    typed(sample.travellerName, "Jörg Müller");
    typed(sample.department, "Außendienst");
    // The brackets are typed on purpose: in the seven-bit set ] is also the byte sent for Ü.
    typed(sample.destination, "Zürich [Messe]");
    addCountry(1, "Österreich", "03.05.");
    setMeals(0, "1", "");
    exact(sample.overnightAllowance, "j");
    figures.amounts.overnight[0] = figures.amounts.overnightTotal = 39.0;
    addTypedExpense(0, "Übergepäck", "35.00", "0");
    settleTotals();
}

// 16 and 16.0 are one rate; -50 and 50 at 7 % cancel out; the per diem is at 0 %.
void vatSplitMerged() {
    minimalReport();
    settings.vatSplit = 1;
    // Rows 0 and 1 together make 150.00 gross at 16 %, holding 20.69 VAT. The two taxi rows carry
    // 3.27 and -3.27 VAT.
    addTypedExpense(0, "Tagungsgebühr", "100.00", "16");
    addTypedExpense(1, "Fachbuch", "50.00", "16.0");
    addTypedExpense(2, "Taxi", "50.00", "7");
    addTypedExpense(3, "Taxi storniert", "-50.00", "7");
    addTypedExpense(4, "Porto", "3.00", "15");
    settleTotals();
}

void expenseRows(int rows) {
    // Row 0 is "Beleg 1" with 10.00 at 15 %, row 1 "Beleg 2" with 20.00 at 7 %, and so on in turn;
    // eight rows make 360.00, ten make 550.00. The totals are left to settleTotals.
    for (int row = 0; row < rows; ++row)
        addTypedExpense(row, "Beleg " + std::to_string(row + 1), std::to_string(10 * (row + 1)) + ".00",
                        row % 2 == 0 ? "15" : "7");
}

// 8 expense rows and 3 further countries: 11 > 10 puts the split on page 2.
void vatSplitSecondPage() {
    minimalReport();
    settings.vatSplit = 1;
    settings.reportNumbers = 1;
    typed(sample.number, "18");
    addCountry(1, "Österreich", "03.05.");
    addCountry(2, "Schweiz", "04.05.");
    addCountry(3, "Italien", "05.05.");
    exact(sample.returnDate, "06.05.");
    setPerDiem(1, 50.0, 0.0);
    setPerDiem(2, 60.0, 0.0);
    setPerDiem(3, 45.0, 0.0);
    expenseRows(8);
    settleTotals();
}

// 10 expense rows and no further country: the split stays on the first page.
void vatSplitFirstPage() {
    minimalReport();
    settings.vatSplit = 1;
    // 10 rows + 0 countries = 10 is the largest sum not above the limit of 10, so this case and
    // vatSplitSecondPage stand on either side of it.
    expenseRows(10);
    settleTotals();
}

// The name serves both as the golden file's name and as the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct GoldenCase {
    const char* name;
    void (*setUp)();
};
void PrintTo(const GoldenCase& golden, std::ostream* out) { *out << golden.name; }

class ReportPrintout : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(ReportPrintout, MatchesGolden) {
    // The setups start from minimalReport, directly or through odometer or namesAndNumber, so
    // settings, report and figures of an earlier case do not leak into this one.
    GetParam().setUp();
    testing_support::expectGolden(std::string("printout/") + GetParam().name + ".prn", printedReport());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportPrintout,
    ::testing::Values(GoldenCase{"minimal", minimalReport}, GoldenCase{"meal_deductions", mealDeductions},
                      GoldenCase{"odometer", odometer}, GoldenCase{"per_diem_zeroed", perDiemZeroed},
                      GoldenCase{"overnight_and_km", overnightAndKm},
                      GoldenCase{"names_and_number", namesAndNumber}, GoldenCase{"iso_dates", isoDates},
                      GoldenCase{"left_margin", leftMargin}, GoldenCase{"seven_bit", sevenBit},
                      GoldenCase{"vat_split_merged", vatSplitMerged},
                      GoldenCase{"vat_split_second_page", vatSplitSecondPage},
                      GoldenCase{"vat_split_first_page", vatSplitFirstPage}),
    [](const auto& test) { return std::string(test.param.name); });

// Every text the printout converts, as bytes, to compare before and after.
std::string userTexts() {
    // The bars keep the fields apart, so text that moved from one field to the next would still
    // show as a difference.
    std::string texts = std::string(headerLines.line1) + "|" + headerLines.line2 + "|" + sample.purpose + "|" +
                        sample.destination + "|" + sample.travellerName + "|" + sample.department;
    for (const Stretch& stretch : sample.stretches) texts += std::string("|") + stretch.country;
    for (const ExpenseRow& row : sample.expenses) texts += std::string("|") + row.expenseText;
    return texts;
}

TEST(ReportPrintout, SevenBitPrintoutLeavesTheTypedTextsAsTheyWere) {
    sevenBit();
    // Set after sevenBit, whose minimalReport would overwrite the header lines.
    exact(headerLines.line2, "Büro [Nord] {3}");
    const std::string before = userTexts();
    ScratchDir dir;
    const auto result = runPrintout(dir, [&before] {
        printReport(sample, figures);
        // The comparison runs inside the child, where the printout worked on the texts; only the
        // exit code carries the answer out.
        platform::exitProcess(userTexts() == before ? 0 : 1);
    });
    EXPECT_EQ(result.exitCode, 0);
    const std::string printed = dir.read("lpt1.prn");
    // ü becomes }, while the braces and brackets that were typed go out as they are.
    EXPECT_NE(printed.find("B}ro [Nord] {3}"), std::string::npos);
    EXPECT_NE(printed.find("Name:    J|rg M}ller"), std::string::npos);
}

TEST(ReportPrintout, ConsecutivePrintoutsAccumulateInTheFallbackFile) {
    minimalReport();
    const std::string one = printedReport();
    // With an empty printout the comparison with one + one would hold without proving anything.
    ASSERT_FALSE(one.empty());
    ScratchDir dir;
    // Two separate runs in the same directory, so the second finds the file the first one left and
    // must add to it.
    runPrintout(dir, [] { printReport(sample, figures); });
    runPrintout(dir, [] { printReport(sample, figures); });
    EXPECT_EQ(dir.read("lpt1.prn"), one + one);
}

TEST(ReportPrintout, PrinterThatCannotBeOpenedPrintsNothing) {
    minimalReport();
    // The result of printReport leaves the child as its exit code: 1 means that it reported
    // failure.
    const auto printReportOrFail = [] { platform::exitProcess(printReport(sample, figures) ? 0 : 1); };
    ScratchDir blocked;
    std::filesystem::create_directory(blocked.file("lpt1.prn"));  // the port's file cannot be opened
    EXPECT_EQ(runPrintout(blocked, printReportOrFail).exitCode, 1);
    exact(settings.printerPort, "PRN");  // names no port
    ScratchDir unnamed;
    EXPECT_EQ(runPrintout(unnamed, printReportOrFail).exitCode, 1);
    // An unknown port name must fail outright and not fall back to the file of LPT1.
    EXPECT_FALSE(unnamed.exists("lpt1.prn"));
}

}  // namespace
