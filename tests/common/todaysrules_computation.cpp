// Today's rules on reports handed in: the worked examples, hand-computed from § 9
// Abs. 4a EStG, R 9.7 LStR and the foreign table of the letter of 5 Dec 2025 (IV C 5
// - S 2353/00094/007/012); a trip over New Year with the amounts of two tables, the
// fallback to Luxembourg, meals that would take a day below 0, and the figures of
// two reports side by side.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "core/figures.h"
#include "core/ratetables.h"
#include "core/rulechoice.h"
#include "core/todaysrules.h"
#include "tests/common/report_fixture.h"

using namespace report_fixture;

namespace {

std::string cents(double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

// The lines of the 2026 letter the examples need, and a 2025 table whose amounts
// differ, so that a day's year shows in its amount.
RateTables fixtureTables() {
    RateTables tables;
    tables.tables.push_back({2025, {{"Frankreich", 5300, 3600, 10500}, {"Paris", 5000, 3000, 15000},
                                    {"Luxemburg", 6300, 4200, 13900}}});
    tables.tables.push_back({2026, {{"Frankreich", 5300, 3600, 10500}, {"Paris", 5800, 3900, 15900},
                                    {"Luxemburg", 6300, 4200, 13900}, {toCp437("Österreich"), 5000, 3300, 11700}}});
    return tables;
}

struct Stop {
    const char* country;
    const char* start;  // dd.mm.
    const char* breakfasts;
    const char* mainMeals;
};

struct TodaysCase {
    const char* what;
    const char* year;
    Stop stops[2];  // the second one unused without a name
    const char* departureTime;
    const char* returnDate;
    const char* returnTime;
    const char* oneDayTrip;
    const char* overnightAllowance;
    const char* km;  // driven, at 0.30 EUR
    const char* perDiem;
    const char* overnight;
    const char* kmMoney;
};

const TodaysCase cases[] = {
    // 14 + (28 - 5.60) + (14 - 5.60); breakfasts on the mornings after the nights.
    {"domestic three days, two breakfasts", "2026", {{"Inland", "02.03.", "2", ""}}, "08.00", "04.03.", "17.30",
     "n", "j", "500", "44.80", "40.00", "150.00"},
    {"domestic one day of 9.5 hours", "2026", {{"Inland", "02.03.", "", ""}}, "07.00", "02.03.", "16.30", "n", "n",
     "", "14.00", "0.00", "0.00"},
    {"domestic one day of 7 hours", "2026", {{"Inland", "02.03.", "", ""}}, "09.00", "02.03.", "16.00", "n", "n",
     "", "0.00", "0.00", "0.00"},
    {"domestic over midnight without a night away", "2026", {{"Inland", "02.03.", "", ""}}, "20.00", "03.03.",
     "06.00", "j", "n", "", "14.00", "0.00", "0.00"},
    {"Paris 2026, three days, two nights", "2026", {{"Paris", "02.03.", "", ""}}, "07.00", "04.03.", "19.00", "n",
     "j", "", "136.00", "318.00", "0.00"},
    {"Austria 2026, reached on the day of departure", "2026", {{"Österreich", "02.03.", "", ""}}, "06.00",
     "03.03.", "20.00", "n", "j", "", "66.00", "117.00", "0.00"},
    // 30.12. 2025 partial 30, 31.12. 2025 full 50, 01.01. 2026 full 58, 02.01. 2026
    // partial 39; nights 150 + 150 (2025) + 159 (2026).
    {"Paris over New Year, two tables", "2025", {{"Paris", "30.12.", "", ""}}, "08.00", "02.01.", "12.00", "n", "j",
     "", "177.00", "459.00", "0.00"},
    {"a country the table lacks takes Luxembourg's amounts", "2026", {{"Monaco", "02.03.", "", ""}}, "08.00",
     "03.03.", "12.00", "n", "j", "", "84.00", "139.00", "0.00"},
    // Departure day 14 - 2 x 11.20 would be below 0; the return day 14 - 11.20.
    {"meals never take a day below 0", "2026", {{"Inland", "02.03.", "", "3"}}, "08.00", "03.03.", "12.00", "n",
     "n", "", "2.80", "0.00", "0.00"},
    // Inland on the first day (partial 14), Austria from the second day on: 50 and
    // the partial 33 of the return day; the night after day 1 is domestic (20), the
    // one after day 2 Austrian (117).
    {"home, then Austria from the next day", "2026", {{"Inland", "02.03.", "", ""}, {"Österreich", "03.03.", "", ""}},
     "08.00", "04.03.", "18.00", "n", "j", "", "97.00", "137.00", "0.00"},
};

TravelReport reportOf(const TodaysCase& c) {
    TravelReport r;
    resetReport(r);
    exact(r.year, c.year);
    setTodaysRules(r, true);
    for (int i = 0; i < 2; ++i) {
        if (c.stops[i].country == nullptr) continue;
        typed(r.stretches[i].country, c.stops[i].country);
        exact(r.stretches[i].startDate, c.stops[i].start);
        exact(r.stretches[i].breakfasts, c.stops[i].breakfasts);
        exact(r.stretches[i].mainMeals, c.stops[i].mainMeals);
    }
    exact(r.departureTime, c.departureTime);
    exact(r.returnDate, c.returnDate);
    exact(r.returnTime, c.returnTime);
    exact(r.oneDayTrip, c.oneDayTrip);
    exact(r.overnightAllowance, c.overnightAllowance);
    exact(r.kmAtDeparture, "1000");
    std::snprintf(r.kmAtReturn, sizeof r.kmAtReturn, "%d", 1000 + int(std::strtol(c.km, nullptr, 10) % 10000));
    exact(r.kmRate, "0.30");
    exact(r.kmVatRate, "0");
    return r;
}

Settings todaysSettings() {
    Settings s;
    s.routeAndMileage = 1;
    s.domesticOvernightAllowance = 1;
    return s;
}

TEST(TodaysRules, WorkedExamples) {
    const RateTables tables = fixtureTables();
    const Settings s = todaysSettings();
    for (const TodaysCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ReportFigures f = computeReportFigures(reportOf(c), {.settings = &s, .todaysRates = &tables});
        EXPECT_EQ(cents(f.amounts.perDiemTotal), c.perDiem);
        EXPECT_EQ(cents(f.amounts.overnightTotal), c.overnight);
        EXPECT_EQ(cents(f.amounts.kmGross), c.kmMoney);
        EXPECT_EQ(f.amounts.perDiemVatTotal + f.amounts.overnightVatTotal + f.amounts.kmVat, 0.0);
        EXPECT_EQ(cents(f.totalGross), cents(f.amounts.perDiemTotal + f.amounts.overnightTotal + f.amounts.kmGross));
        EXPECT_EQ(f.totalVat, 0.0);
    }
}

// The amounts of each stretch, and the days counted on past the end of the year.
TEST(TodaysRules, StretchesAndDaysOverNewYear) {
    const RateTables tables = fixtureTables();
    const Settings s = todaysSettings();
    TodaysCase overNewYear = cases[6];
    overNewYear.stops[1] = {"Frankreich", "01.01.", "1", ""};
    const ReportFigures f = computeReportFigures(reportOf(overNewYear), {.settings = &s, .todaysRates = &tables});
    EXPECT_EQ(f.trip.startDay[0], 364);
    EXPECT_EQ(f.trip.startDay[1], 366);
    EXPECT_EQ(f.trip.returnDay, 367);
    // Paris 2025: 30 + 50; France 2026: 53 - 10.60 for the breakfast of 1 January, 36.
    EXPECT_EQ(cents(f.amounts.perDiem[0]), "80.00");
    EXPECT_EQ(cents(f.amounts.perDiem[1]), "78.40");
    EXPECT_EQ(cents(f.amounts.overnight[0]), "300.00");
    EXPECT_EQ(cents(f.amounts.overnight[1]), "105.00");
    EXPECT_EQ(yearOfTripDay(2025, f.trip.returnDay), 2026);
}

// Expenses keep their own VAT; "s" on the summary leaves no per diem.
TEST(TodaysRules, ExpensesAndZeroedPerDiem) {
    const RateTables tables = fixtureTables();
    const Settings s = todaysSettings();
    TravelReport r = reportOf(cases[4]);
    typed(r.expenses[0].expenseText, "Bahnfahrt");
    exact(r.expenses[0].grossAmount, "119");
    exact(r.expenses[0].expenseVatRate, "19");
    exact(r.perDiemZeroed, "j");
    const ReportFigures f = computeReportFigures(r, {.settings = &s, .todaysRates = &tables});
    EXPECT_EQ(cents(f.amounts.perDiemTotal), "0.00");
    EXPECT_EQ(cents(f.totalGross), "437.00");
    EXPECT_EQ(cents(f.totalVat), "19.00");
}

// Two reports computed one after the other, nothing reset between them: each keeps
// its own figures; without the domestic setting the nights at home earn nothing.
TEST(TodaysRules, ReportsSideBySide) {
    const RateTables tables = fixtureTables();
    Settings s = todaysSettings();
    s.domesticOvernightAllowance = 0;
    const TravelReport paris = reportOf(cases[4]), home = reportOf(cases[0]);
    const FigureInputs inputs{.settings = &s, .todaysRates = &tables};
    const ReportFigures first = computeReportFigures(paris, inputs);
    const ReportFigures second = computeReportFigures(home, inputs);
    EXPECT_EQ(cents(first.amounts.overnightTotal), "318.00");
    EXPECT_EQ(cents(second.amounts.overnightTotal), "0.00");
    EXPECT_EQ(cents(second.amounts.perDiemTotal), "44.80");
    EXPECT_EQ(cents(computeReportFigures(paris, inputs).totalGross), cents(first.totalGross));
}

TEST(TodaysRules, YearsAbroadWithoutTable) {
    const RateTables tables = fixtureTables();
    TodaysCase intoNextYear = cases[6];
    intoNextYear.year = "2026";
    EXPECT_EQ(yearWithoutTable(reportOf(intoNextYear), tables), 2027);
    EXPECT_EQ(yearWithoutTable(reportOf(cases[6]), tables), 0);
    TodaysCase domestic = cases[0];
    domestic.year = "2031";
    EXPECT_EQ(yearWithoutTable(reportOf(domestic), tables), 0);
}

// The delivered tables hold the amounts of the examples (2026 letter).
TEST(TodaysRules, DeliveredTablesOf2026) {
    ScratchDir dir;
    std::ifstream delivered(testing_support::packageDir() + "/quib.a26", std::ios::binary);
    dir.write("quib.a26", std::string(std::istreambuf_iterator<char>(delivered), {}));
    const WorkingIn here(dir);
    RateTable table;
    ASSERT_TRUE(readRateTable(2026, table));
    struct Expected {
        const char* name;
        long fullDay, partialDay, overnight;
    };
    for (const Expected& e : {Expected{"Paris", 5800, 3900, 15900}, Expected{"Österreich", 5000, 3300, 11700},
                              Expected{"Luxemburg", 6300, 4200, 13900}, Expected{"New York City", 6600, 4400, 30800},
                              Expected{"Frankreich", 5300, 3600, 10500}}) {
        const CountryRates* rates = findCountryRates(table, toCp437(e.name));
        ASSERT_NE(rates, nullptr) << e.name;
        EXPECT_EQ(rates->fullDay, e.fullDay) << e.name;
        EXPECT_EQ(rates->partialDay, e.partialDay) << e.name;
        EXPECT_EQ(rates->overnight, e.overnight) << e.name;
    }
    EXPECT_FALSE(readRateTable(2019, table));
}

}  // namespace
