// Per diem, overnight allowance, km money and the grand totals, to the cent, each
// against a value worked out by hand from the test factor file (the factors are
// read into 32-bit floats: 0.7f is just below 0.7, 0.8f just above 0.8).
//
// Factors by hours: 0 h 0, 1-2 h 0.1, 3-4 h 0.2, 5-6 h 0.25, 7-8 h 0.3, 9-10 h 0.4,
// 11-12 h 0.5, 13-16 h 0.7, 17-18 h 0.8, 19-20 h 0.9, 21-24 h 1.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "console/headless.h"
#include "core/figures.h"
#include "core/report.h"
#include "core/rules1996.h"
#include "core/settings.h"
#include "tests/core/report_fixture.h"

using namespace report_fixture;

namespace {

// The factors of these computations: 25 for 0 to 24 hours, finer than the delivered
// ones, among them 0.7 (a 32-bit float just below 0.7) for 13 to 16 hours and 0.8
// for 17 and 18 hours.
constexpr const char* factorFile =
    "0 0.1 0.1 0.2 0.2 0.25 0.25 0.3 0.3 0.4 0.4 0.5 0.5\n"
    "0.7 0.7 0.7 0.7 0.8 0.8 0.9 0.9 1 1 1 1\n";

std::string cents(double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

struct Country {
    const char* name;
    const char* rate;       // per diem, DM
    const char* overnight;  // overnight flat allowance, DM
    const char* vatRate;
    const char* start;      // dd.mm. of 1996
    const char* breakfasts;
    const char* mainMeals;
};

struct AllowanceCase {
    const char* what;
    Country countries[3];   // unused ones have no name
    const char* departureTime;
    const char* returnDate;
    const char* returnTime;
    const char* oneDayTrip;
    const char* overnightAllowance;
    const char* perDiems;     // per diem of each stretch in use, gross
    const char* perDiemVats;  // and its VAT
    const char* perDiemTotal;
    const char* perDiemVatTotal;
    const char* overnightTotal;
    const char* overnightVatTotal;
};

TravelReport filledReport(const AllowanceCase& c) {
    TravelReport report;
    resetReport(report);
    exact(report.year, "1996");
    for (int i = 0; i < 3 && c.countries[i].name != nullptr; ++i) {
        const Country& country = c.countries[i];
        Stretch& stretch = report.stretches[i];
        typed(stretch.country, country.name);
        exact(stretch.perDiemRate, country.rate);
        exact(stretch.overnightRate, country.overnight);
        exact(stretch.countryVatRate, country.vatRate);
        exact(stretch.startDate, country.start);
        exact(stretch.breakfasts, country.breakfasts);
        exact(stretch.mainMeals, country.mainMeals);
    }
    exact(report.departureTime, c.departureTime);
    exact(report.returnDate, c.returnDate);
    exact(report.returnTime, c.returnTime);
    exact(report.oneDayTrip, c.oneDayTrip);
    exact(report.overnightAllowance, c.overnightAllowance);
    return report;
}

std::string perStretch(const ReportFigures& figures, const double (&values)[stretchCount]) {
    std::string all;
    for (int i = 0; i <= figures.trip.extraCountries; ++i) all += (i ? " " : "") + cents(values[i]);
    return all;
}

class AllowancesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("quib.fkt", factorFile);
        resetSettingsState();
        settings.dottedDateFormat = 1;
        factors = readFactorTable();
    }
    // The figures with the settings as they stand and the factors of the test.
    ReportFigures figuresOf(const TravelReport& r) const { return computeReportFigures(r, inputs()); }
    FigureInputs inputs() const { return {&settings, &factors}; }
    ScratchDir dir;
    WorkingIn here{dir};
    FactorTable factors;
};

const Country inland = {"Inland", "46", "39", "0", "02.05.", "0 ", "0 "};

const AllowanceCase cases[] = {
    // 08.00 on 02.05. to 17.30 on 05.05.: floor(f(16) 0.7f x 46 = 32.2) = 32, two full
    // days 2 x 46 = 92, floor(f(17.5 -> 18) 0.8f x 46 = 36.8) = 36; 160. Three nights 3 x 39.
    {"single country", {inland}, "08.00", "05.05.", "17.30", "n", "j",
     "160.00", "0.00", "160.00", "0.00", "117.00", "0.00"},
    // The same with two breakfasts and one main meal: 160 + 46 x 2 x -0.15 (13.80)
    // + 46 x 1 x -0.3 (13.80) = 132.40.
    {"meal deductions", {{"Inland", "46", "39", "0", "02.05.", "2 ", "1 "}}, "08.00", "05.05.", "17.30", "n", "n",
     "132.40", "0.00", "132.40", "0.00", "0.00", "0.00"},
    // 08.00 to 16.00 the next day at 40 DM: floor(0.7f x 40 = 27.99999952) = 27 twice,
    // no full day: 54; VAT 15 x 54 / 115 = 7.043.
    {"32-bit factor", {{"Inland", "40", "30", "15", "02.05.", "", ""}}, "08.00", "03.05.", "16.00", "n", "n",
     "54.00", "7.04", "54.00", "7.04", "0.00", "0.00"},
    // 08.00 to 09.00 on the same day: floor(f(1) 0.1f x 46 = 4.6) = 4.
    {"same day", {inland}, "08.00", "02.05.", "09.00", "n", "n",
     "4.00", "0.00", "4.00", "0.00", "0.00", "0.00"},
    // 08.00 to 20.30: 12.5 hours count as 13: floor(0.7f x 46) = 32.
    {"same day, hours rounded up", {inland}, "08.00", "02.05.", "20.30", "n", "n",
     "32.00", "0.00", "32.00", "0.00", "0.00", "0.00"},
    // 19.00 to 05.30 the next day, no night: f(24 - 19 + 5.5 = 10.5 -> 11) 0.5 x 46 = 23.
    {"one-day trip", {inland}, "19.00", "03.05.", "05.30", "j", "n",
     "23.00", "0.00", "23.00", "0.00", "0.00", "0.00"},
    // Departure at 00.00: f(24) 1 x 46 = 46; return 12.00 the next day: 0.5 x 46 = 23.
    {"departure at midnight", {inland}, "00.00", "03.05.", "12.00", "n", "n",
     "69.00", "0.00", "69.00", "0.00", "0.00", "0.00"},
    // France from the day after departure: stretch 0 only floor(0.7f x 46) = 32 and
    // 03.05. - 02.05. - 1 = 0 full days; France 2 x 60 + floor(0.8f x 60 = 48.0000007)
    // = 168, less one breakfast 0.15 x 60 = 9: 159. Nights 1 x 39 and 2 x 50.
    {"second country from the next day",
     {inland, {"Frankreich", "60", "50", "0", "03.05.", "1 ", "0 "}}, "08.00", "05.05.", "17.30", "n", "j",
     "32.00 159.00", "0.00 0.00", "191.00", "0.00", "139.00", "0.00"},
    // Three countries, 14.00 on 02.05. to 11.00 on 08.05.:
    // stretch 0: floor(f(10) 0.4f x 46 = 18.4) = 18 + (125 - 123 - 1) x 46 = 64;
    // stretch 1: 3 x 52 = 156 - 0.15 x 52 x 2 = 140.40, VAT 6.5 x 140.4 / 106.5 = 8.5688;
    // stretch 2: 1 x 48 + floor(f(11) 0.5 x 48) = 72 - 0.3 x 48 = 57.60, VAT 19 x 57.6 / 119 = 9.1966.
    // Nights: 2 x 39 = 78; 3 x 45 = 135, VAT 8.2394; 1 x 40 = 40, VAT 6.3866.
    {"three countries with VAT",
     {inland, {"Schweiz", "52", "45", "6.5", "04.05.", "2 ", "0 "}, {"Italien", "48", "40", "19", "07.05.", "0 ", "1 "}},
     "14.00", "08.05.", "11.00", "n", "j",
     "64.00 140.40 57.60", "0.00 8.57 9.20", "262.00", "17.77", "253.00", "14.63"},
};

TEST_F(AllowancesTest, PerDiemAndOvernightAllowanceOfEachCase) {
    for (const AllowanceCase& c : cases) {
        const ReportFigures figures = figuresOf(filledReport(c));
        const Amounts& amounts = figures.amounts;
        EXPECT_EQ(perStretch(figures, amounts.perDiem), c.perDiems) << c.what;
        EXPECT_EQ(perStretch(figures, amounts.perDiemVat), c.perDiemVats) << c.what;
        EXPECT_EQ(cents(amounts.perDiemTotal), c.perDiemTotal) << c.what;
        EXPECT_EQ(cents(amounts.perDiemVatTotal), c.perDiemVatTotal) << c.what;
        EXPECT_EQ(cents(amounts.overnightTotal), c.overnightTotal) << c.what;
        EXPECT_EQ(cents(amounts.overnightVatTotal), c.overnightVatTotal) << c.what;
        EXPECT_EQ(amounts.kmGross, 0.0) << c.what;
    }
}

TEST_F(AllowancesTest, WholeDmOnlyOnPartialDays) {
    const Amounts partial = figuresOf(filledReport(cases[2])).amounts;
    EXPECT_EQ(partial.perDiem[0], 54.0);  // 28 with a 64-bit 0.7
    EXPECT_EQ(partial.vatRate[0], 15.0);
    EXPECT_DOUBLE_EQ(figuresOf(filledReport(cases[1])).amounts.perDiem[0], 132.4);  // deductions are not rounded
}

// Two reports computed one after the other and again, with nothing reset between
// them: each keeps its own figures.
TEST_F(AllowancesTest, TwoReportsSideBySide) {
    TravelReport threeCountries = filledReport(cases[8]);
    typed(threeCountries.expenses[0].expenseText, "Hotel");
    typed(threeCountries.expenses[0].grossAmount, "120.50");
    typed(threeCountries.expenses[0].expenseVatRate, "15");
    const TravelReport sameDay = filledReport(cases[3]);
    const FigureInputs shared = inputs();
    const ReportFigures first = computeReportFigures(threeCountries, shared);
    const ReportFigures second = computeReportFigures(sameDay, shared);
    const ReportFigures firstAgain = computeReportFigures(threeCountries, shared);
    EXPECT_EQ(cents(first.totalGross), "635.50");  // 262 + 253 + 120.50
    EXPECT_EQ(first.trip.extraCountries, 2);
    EXPECT_EQ(first.trip.expenseLineCount, 1);
    EXPECT_EQ(cents(second.totalGross), "4.00");
    EXPECT_EQ(second.trip.extraCountries, 0);
    EXPECT_EQ(second.trip.expenseLineCount, 0);
    EXPECT_EQ(firstAgain.totalGross, first.totalGross);
    EXPECT_EQ(firstAgain.totalVat, first.totalVat);
    EXPECT_EQ(perStretch(firstAgain, firstAgain.amounts.perDiem), "64.00 140.40 57.60");
    // The report itself is left as it was handed in.
    EXPECT_EQ(threeCountries.totalGross, 0.0);
}

TEST_F(AllowancesTest, TripFiguresFromTheStoredTexts) {
    TravelReport report = filledReport(cases[8]);
    typed(report.expenses[0].expenseText, "Hotel");
    typed(report.expenses[1].expenseText, "Taxi");
    TripFigures trip = deriveTripFigures(report, inputs());
    EXPECT_EQ(trip.extraCountries, 2);
    EXPECT_EQ(trip.startDay[0], 123);
    EXPECT_EQ(trip.startDay[1], 125);
    EXPECT_EQ(trip.startDay[2], 128);
    EXPECT_EQ(trip.returnDay, 129);
    EXPECT_EQ(trip.departureHours, 14.0);
    EXPECT_EQ(trip.returnHours, 11.0);
    EXPECT_EQ(trip.expenseLineCount, 2);

    // A blank "Neues Land" ends the route even when a later row holds a name.
    typed(report.stretches[1].country, "");
    trip = deriveTripFigures(report, inputs());
    EXPECT_EQ(trip.extraCountries, 0);
}

TEST_F(AllowancesTest, KmMoneyOnlyWithRouteAndMileage) {
    TravelReport report = filledReport(cases[0]);
    exact(report.kmAtDeparture, "12345  ");
    exact(report.kmAtReturn, "12845  ");
    exact(report.kmRate, "0.52 ");
    exact(report.kmVatRate, "15   ");
    EXPECT_EQ(figuresOf(report).amounts.kmGross, 0.0);
    // 500 km x 0.52 = 260.00, VAT 15 x 260 / 115 = 33.913.
    settings.routeAndMileage = 1;
    Amounts amounts = figuresOf(report).amounts;
    EXPECT_EQ(cents(amounts.kmGross), "260.00");
    EXPECT_EQ(cents(amounts.kmVat), "33.91");
    EXPECT_EQ(amounts.kmVatRate, 15.0);
    // A VAT rate of 0: no VAT, net = gross.
    exact(report.kmVatRate, "0    ");
    amounts = figuresOf(report).amounts;
    EXPECT_EQ(amounts.kmVat, 0.0);
    EXPECT_EQ(amounts.kmGross - amounts.kmVat, amounts.kmGross);
}

TEST_F(AllowancesTest, GrandTotals) {
    settings.routeAndMileage = 1;
    TravelReport report = filledReport(cases[0]);
    exact(report.kmAtDeparture, "100    ");
    exact(report.kmAtReturn, "300    ");
    exact(report.kmRate, "0.52 ");
    exact(report.kmVatRate, "15   ");
    typed(report.expenses[0].expenseText, "Bahnfahrt");
    typed(report.expenses[0].grossAmount, "120.50");
    typed(report.expenses[0].expenseVatRate, "15");
    typed(report.expenses[1].expenseText, "Erstattung");
    typed(report.expenses[1].grossAmount, "-25.50");
    typed(report.expenses[1].expenseVatRate, "7");
    typed(report.expenses[3].expenseText, "after the end of the list");
    typed(report.expenses[3].grossAmount, "1000");
    const ReportFigures figures = figuresOf(report);
    const Amounts& amounts = figures.amounts;
    EXPECT_EQ(figures.trip.expenseLineCount, 2);
    // 15 x 120.5 / 115 = 15.7174; 7 x -25.5 / 107 = -1.6682.
    EXPECT_EQ(cents(amounts.expenseVat[0]), "15.72");
    EXPECT_EQ(cents(amounts.expenseVat[1]), "-1.67");
    EXPECT_EQ(amounts.expenseGross[3], 0.0);
    EXPECT_EQ(cents(amounts.expenseGrossSum), "95.00");
    EXPECT_EQ(cents(amounts.expenseVatSum), "14.05");
    // 95 + km 200 x 0.52 = 104 (VAT 13.5652) + nights 117 + per diem 160.
    EXPECT_EQ(cents(figures.totalGross), "476.00");
    EXPECT_EQ(cents(figures.totalVat), "27.61");
    EXPECT_EQ(cents(figures.totalGross - figures.totalVat), "448.39");
}

TEST_F(AllowancesTest, NoExpensesGiveTheAllowancesAlone) {
    const ReportFigures figures = figuresOf(filledReport(cases[7]));
    EXPECT_EQ(figures.trip.expenseLineCount, 0);
    EXPECT_EQ(figures.totalGross, 191.0 + 139.0);
    EXPECT_EQ(figures.totalVat, 0.0);
}

TEST_F(AllowancesTest, PerDiemSetToZero) {
    TravelReport report = filledReport(cases[8]);
    exact(report.perDiemZeroed, "j");
    const ReportFigures figures = figuresOf(report);
    const Amounts& amounts = figures.amounts;
    dropMealsOfZeroedPerDiem(report);
    for (int i = 0; i < stretchCount; ++i) {
        EXPECT_EQ(amounts.perDiem[i], 0.0);
        EXPECT_EQ(amounts.perDiemVat[i], 0.0);
        EXPECT_STREQ(report.stretches[i].breakfasts, "");
        EXPECT_STREQ(report.stretches[i].mainMeals, "");
    }
    EXPECT_EQ(amounts.perDiemTotal, 0.0);
    EXPECT_EQ(amounts.perDiemVatTotal, 0.0);
    EXPECT_EQ(cents(figures.totalGross), "253.00");  // the nights stay
    EXPECT_EQ(cents(figures.totalVat), "14.63");
}

TEST_F(AllowancesTest, FactorsByHoursRoundedUp) {
    EXPECT_EQ(factorLookup(factors, 0.0), 0.0);
    EXPECT_EQ(factorLookup(factors, 1.0), double(0.1f));
    EXPECT_EQ(factorLookup(factors, 16.0), double(0.7f));
    EXPECT_EQ(factorLookup(factors, 16.01), double(0.8f));
    EXPECT_EQ(factorLookup(factors, 17.5), double(0.8f));  // position 18
    EXPECT_EQ(factorLookup(factors, 24.0), 1.0);
    EXPECT_EQ(factorLookup(factors, -0.5), 0.0);            // rounds up to position 0
    EXPECT_EQ(factorLookup(factors, -2.0), 0.0);            // nothing read
    EXPECT_LT(factorLookup(factors, 13.0), 0.7);
    EXPECT_EQ(openFiles.slot[2], nullptr);
}

TEST_F(AllowancesTest, ShortFactorFileRepeatsItsLastNumber) {
    dir.write("quib.fkt", "0 0.5\n1\n");
    const FactorTable three = readFactorTable();
    EXPECT_EQ(factorLookup(three, 0.0), 0.0);
    EXPECT_EQ(factorLookup(three, 1.0), 0.5);
    EXPECT_EQ(factorLookup(three, 2.0), 1.0);
    EXPECT_EQ(factorLookup(three, 16.0), 1.0);
    dir.write("quib.fkt", "0.25 0.5 x 0.75");
    EXPECT_EQ(factorLookup(readFactorTable(), 5.0), 0.5);
}

// The interactive programs read quib.fkt once, when the first figures are needed.
TEST_F(AllowancesTest, ProgramInputsReadTheFactorsOnce) {
    resetFigureInputsState();
    const FigureInputs first = programFigureInputs();
    std::filesystem::remove(dir.file("quib.fkt"));
    const FigureInputs later = programFigureInputs();
    EXPECT_EQ(later.factors, first.factors);
    EXPECT_EQ(later.settings, &settings);
    EXPECT_EQ(factorLookup(*later.factors, 16.0), double(0.7f));
    resetFigureInputsState();
}

TEST_F(AllowancesTest, FactorLookupLeavesTheFileInSlotZeroAlone) {
    dir.write("quib.96", "1996^");
    setReportYear("1996");
    ASSERT_EQ(openDataFile("96", "r", OnFailure::reportIt, 0), 0);
    std::FILE* annualFile = openFiles.slot[0];
    EXPECT_EQ(factorLookup(readFactorTable(), 16.0), double(0.7f));
    EXPECT_EQ(openFiles.slot[0], annualFile);
    char year[5] = {};
    readField(year);
    EXPECT_STREQ(year, "1996");
    closeDataFile(0);
}

TEST(AllowancesFatalTest, MissingFactorFileIsFatal) {
    ScratchDir dir;
    for (const auto& reading : {std::function<void()>([] { readFactorTable(); }),
                                std::function<void()>([] { programFigureInputs(); })}) {
        const std::string dialog = fatalFailureLine(dir, reading);
        EXPECT_NE(dialog.find("Datei quib.fkt"), std::string::npos) << dialog;
    }
}

}  // namespace
