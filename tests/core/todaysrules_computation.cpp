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

#include "core/fieldtext.h"
#include "core/figures.h"
#include "core/ratetables.h"
#include "core/rules.h"
#include "core/todaysrules.h"
#include "tests/core/report_fixture.h"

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
    takeRules(r, todaysRules);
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

// A year before the first table has none in force; a later one takes the newest
// earlier table, and a report keeps to the table year it was computed with.
TEST(TodaysRules, YearsAbroadWithoutTable) {
    const RateTables tables = fixtureTables();
    TodaysCase intoNextYear = cases[6];
    intoNextYear.year = "2026";
    EXPECT_EQ(yearWithoutTable(reportOf(intoNextYear), tables), 0);
    TodaysCase beforeTheTables = cases[6];
    beforeTheTables.year = "2024";
    EXPECT_EQ(yearWithoutTable(reportOf(beforeTheTables), tables), 2024);
    TravelReport keptTo2024 = reportOf(cases[4]);
    exact(keptTo2024.tableYear, "2024");
    EXPECT_EQ(yearWithoutTable(keptTo2024, tables), 2026);
    TodaysCase domestic = cases[0];
    domestic.year = "2031";
    EXPECT_EQ(yearWithoutTable(reportOf(domestic), tables), 0);
}

// Trips of the form with meals per day: the marks of each day from the departure
// day on (1 breakfast, 2 lunch, 4 dinner), hand-computed from § 9 Abs. 4a EStG and
// the table of the 2026 letter (in force in 2027 too, which has no table here).
struct MarkedCase {
    const char* what;
    const char* year;
    Stop stops[2];
    const char* departureTime;
    const char* returnDate;
    const char* returnTime;
    const char* oneDayTrip;
    const char* marks;
    const char* perDiem;
    const char* overnight;
    long tableYear;  // the table the amounts were taken up to
};

const MarkedCase markedCases[] = {
    // 10.08.: 33 - 40 % and 40 % of 50 goes below 0; 11.08.: 33 - 20 % of 50 = 23.
    {"Austria, lunch and dinner on the first day, breakfast on the second", "2026",
     {{"Österreich", "10.08.", "", ""}}, "07.00", "11.08.", "19.00", "n", "61", "23.00", "117.00", 2026},
    // Mon 14 - 0, Tue 28 - 5.60, Wed 28 - 22.40, Thu 28, Fri 14 - 28 would be below 0.
    {"domestic week, meals on three days, one above its day's amount", "2026", {{"Inland", "02.03.", "", ""}},
     "08.00", "06.03.", "17.00", "n", "01607", "70.00", "80.00", 2026},
    // 2027 takes the table of 2026: 39 + (58 - 11.60) + 39; nights 2 x 159.
    {"Paris 4 to 6 January 2027, breakfast on the 5th", "2027", {{"Paris", "04.01.", "", ""}}, "08.00", "06.01.",
     "18.00", "n", "010", "124.40", "318.00", 2026},
    // 36 + 53 + 53 + 36, nights 3 x 105, all by the table of 2026.
    {"France over New Year 2026/27", "2026", {{"Frankreich", "30.12.", "", ""}}, "08.00", "02.01.", "18.00", "n", "0000",
     "178.00", "315.00", 2026},
    // Over midnight without a night away: the meals of both days cut the one day.
    {"home over midnight, dinner and breakfast", "2026", {{"Inland", "02.03.", "", ""}}, "16.00", "03.03.", "06.00",
     "j", "41", "0.00", "0.00", 2026},
};

TravelReport reportOf(const MarkedCase& c) {
    const TodaysCase counted{c.what,       c.year,       {c.stops[0], c.stops[1]}, c.departureTime, c.returnDate,
                             c.returnTime, c.oneDayTrip, "j", "", "", "", ""};
    TravelReport r = reportOf(counted);
    exact(r.mealMarks, c.marks);
    return r;
}

TEST(TodaysRules, MealsOnTheDaysTheyWereGiven) {
    const RateTables tables = fixtureTables();
    const Settings s = todaysSettings();
    for (const MarkedCase& c : markedCases) {
        SCOPED_TRACE(c.what);
        const ReportFigures f = computeReportFigures(reportOf(c), {.settings = &s, .todaysRates = &tables});
        EXPECT_EQ(cents(f.amounts.perDiemTotal), c.perDiem);
        EXPECT_EQ(cents(f.amounts.overnightTotal), c.overnight);
        EXPECT_EQ(f.tableYear, c.tableYear);
    }
}

// A table delivered later for a year the report took an earlier one for changes
// nothing of a report that keeps its table year; one of the form before the table
// years takes it.
TEST(TodaysRules, ALaterTableLeavesAStoredReportAsItWas) {
    RateTables tables = fixtureTables();
    tables.tables.push_back({2027, {{"Paris", 6000, 4000, 20000}, {"Luxemburg", 6300, 4200, 13900}}});
    const Settings s = todaysSettings();
    TravelReport kept = reportOf(markedCases[2]);
    exact(kept.tableYear, "2026");
    const ReportFigures stored = computeReportFigures(kept, {.settings = &s, .todaysRates = &tables});
    EXPECT_EQ(cents(stored.amounts.perDiemTotal), "124.40");
    EXPECT_EQ(cents(stored.amounts.overnightTotal), "318.00");
    EXPECT_EQ(stored.tableYear, 2026);
    const ReportFigures anew = computeReportFigures(reportOf(markedCases[2]), {.settings = &s, .todaysRates = &tables});
    EXPECT_EQ(cents(anew.amounts.perDiemTotal), "128.00");  // 40 + (60 - 12) + 40
    EXPECT_EQ(anew.tableYear, 2027);
}

// The VAT of each receipt counts as it stands on it, to the cent: 1596.64 and 15.97
// make 1612.61, not the 1612.60 of the unrounded sum; the per diem of 14 carries none.
TEST(TodaysRules, VatTotalIsTheSumOfTheLinesRounded) {
    const RateTables tables = fixtureTables();
    const Settings s = todaysSettings();
    TravelReport r = reportOf(cases[1]);
    typed(r.expenses[0].expenseText, "Tagung");
    exact(r.expenses[0].grossAmount, "9999.99");
    exact(r.expenses[0].expenseVatRate, "19");
    typed(r.expenses[1].expenseText, "Bahn");
    exact(r.expenses[1].grossAmount, "100");
    exact(r.expenses[1].expenseVatRate, "19");
    const ReportFigures f = computeReportFigures(r, {.settings = &s, .todaysRates = &tables});
    EXPECT_EQ(cents(f.amounts.expenseVat[0]), "1596.64");
    EXPECT_EQ(cents(f.amounts.expenseVat[1]), "15.97");
    EXPECT_EQ(cents(f.totalVat), "1612.61");
    EXPECT_EQ(cents(f.totalGross), "10113.99");
    EXPECT_EQ(cents(f.totalGross - f.totalVat), "8501.38");
}

// A record of the form before keeps its reading: the counts placed as they always
// were give the marks of the same days, and the same amounts.
TEST(TodaysRules, CountedMealsReadAsTheMarksOfTheirDays) {
    const RateTables tables = fixtureTables();
    const Settings s = todaysSettings();
    const FigureInputs inputs{.settings = &s, .todaysRates = &tables};
    const TravelReport counted = reportOf(cases[0]);
    const ReportFigures before = computeReportFigures(counted, inputs);
    TravelReport marked = counted;
    storeText(marked.mealMarks, countedMealsAsMarks(counted, before));
    EXPECT_STREQ(marked.mealMarks, "011");
    marked.stretches[0].breakfasts[0] = '\0';
    EXPECT_EQ(cents(computeReportFigures(marked, inputs).amounts.perDiemTotal), cents(before.amounts.perDiemTotal));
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
