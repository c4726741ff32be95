// Trips of today's rules typed through quibmnp's screens with the delivered tables
// of 2023 to 2026, the clock on 10 March 2026 (or 4 January 2027): the worked
// examples (hand-computed from § 9 Abs. 4a EStG, R 9.7 LStR and the 2026 letter's
// table) on the summary and the totals screen, in the printout and in the record;
// the meals marked day by day in the window; a year without a table of its own
// taking the newest earlier one; trips over New Year; the years refused; the rules
// without quib.reg and with "DM"; a trip of 1996 as it always was.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "tests/entry/quibmnp_fixture.h"
#include "tests/support/todays_sample.h"

using namespace quibmnp_fixture;
using testing_support::exact;

namespace {

std::string deliveredFile(const std::string& name) {
    std::ifstream file(testing_support::packageDir() + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void writeTables(const ScratchDir& dir) {
    for (const char* table : {"quib.a23", "quib.a24", "quib.a25", "quib.a26"}) dir.write(table, deliveredFile(table));
}

// The data files with the yearly tables; `choice` the content of quib.reg ("" none).
void writeTodaysFiles(const ScratchDir& dir, const Flags& flags, const char* choice = "EUR\r\n") {
    writeDataFiles(dir, flags);
    if (*choice != '\0') dir.write("quib.reg", choice);
    writeTables(dir);
}

headless::Options todaysOptions(const ScratchDir& dir, const std::string& keys) {
    headless::Options options = optionsFor(dir, keys);
    options.now = {};
    options.now.tm_year = 126;
    options.now.tm_mon = 2;
    options.now.tm_mday = 10;
    options.now.tm_wday = 2;
    options.now.tm_hour = 10;
    return options;
}

// Monday, 4 January 2027: a year without a table of its own among the test's.
headless::Options optionsIn2027(const ScratchDir& dir, const std::string& keys) {
    headless::Options options = todaysOptions(dir, keys);
    options.now.tm_year = 127;
    options.now.tm_mon = 0;
    options.now.tm_mday = 4;
    options.now.tm_wday = 1;
    return options;
}

// Menu item 1, the proposed number, name, department, purpose and destination.
const std::string traveller = "1{Enter}Erika Muster{Enter}Vertrieb{Enter}Besprechung{Enter}Kunde{Enter}";
const std::string noKm = "{Enter}{Enter}{Enter}{Enter}";

// The keys of the meal window: per day its breakfast, lunch and dinner, "j" for a
// meal given and "-" for none ("-j- j--": lunch on the first day, breakfast on the
// second).
std::string mealKeys(std::string_view marks) {
    std::string keys;
    for (const char mark : marks)
        if (mark != ' ') keys += mark == 'j' ? "j{Enter}" : "{Enter}";
    return keys;
}

struct TripCase {
    const char* what;
    int domesticOvernight;  // the setting "Übern.-Pauschale Inland"
    std::string route;      // from the km fields to the meal window
    const char* meals;      // the window's marks, see mealKeys
    const char* perDiem;    // summary row 20, gross
    const char* overnight;  // row 21, or "" when the row shows no overnight amount
    const char* kmMoney;    // the next row, or ""
    const char* total;      // the totals screen's grand total
    const char* yearLine;   // the record's first line
    const char* stored;     // the record's totals line
};

const TripCase trips[] = {
    {"domestic three days, breakfasts on Tuesday and Wednesday", 1,
     "12000{Enter}12500{Enter}0,30{Enter}0{Enter}{Enter}{Enter}2 3{Enter}8{Enter}{Enter}4 3{Enter}17 3{Enter}j{Enter}",
     "--- j-- j--", "  44.80", "  40.00", " 150.00", "  234.80", "2026^EUR^2026^011", "234.8^0."},
    {"domestic one day of 9.5 hours", 0, noKm + "{Enter}{Enter}2 3{Enter}7{Enter}{Enter}2 3{Enter}16 3{Enter}", "---",
     "  14.00", "", "", "   14.00", "2026^EUR^2026^0", "14.^0."},
    {"domestic one day of 7 hours", 0, noKm + "{Enter}{Enter}2 3{Enter}9{Enter}{Enter}2 3{Enter}16{Enter}", "---",
     "   0.00", "", "", "    0.00", "2026^EUR^2026^0", "0.^0."},
    {"domestic over midnight without a night away", 0,
     noKm + "{Enter}{Enter}2 3{Enter}20{Enter}{Enter}3 3{Enter}6{Enter}n", "--- ---", "  14.00", "", "", "   14.00",
     "2026^EUR^2026^00", "14.^0."},
    {"Paris, three days, two nights, no meals", 0,
     noKm + "Paris{Enter}{Enter}2 3{Enter}7{Enter}{Enter}4 3{Enter}19{Enter}j{Enter}", "--- --- ---", " 136.00",
     " 318.00", "", "  454.00", "2026^EUR^2026^000", "454.^0."},
    {"Austria, reached on the day of departure", 0,
     noKm + "Österreich{Enter}{Enter}2 3{Enter}6{Enter}{Enter}3 3{Enter}20{Enter}jj{Enter}", "--- ---", "  66.00",
     " 117.00", "", "  183.00", "2026^EUR^2026^00", "183.^0."},
    // 10.08.: 33 - 20 - 20 is below 0; 11.08.: 33 - 10.
    {"Austria, lunch and dinner on the first day, breakfast on the second", 0,
     noKm + "Österreich{Enter}{Enter}10 8{Enter}7{Enter}{Enter}11 8{Enter}19{Enter}jj{Enter}", "-jj j--", "  23.00",
     " 117.00", "", "  140.00", "2026^EUR^2026^61", "140.^0."},
};

// Page 1 typed, the summary shown ({Snap}), "j", no further expense, the totals
// ({Snap}), "j": saved and printed.
headless::Result enterTrip(const ScratchDir& dir, const TripCase& c) {
    writeTodaysFiles(dir, {.domesticOvernightAllowance = c.domesticOvernight, .immediatePrint = 1});
    return runProgram(
        todaysOptions(dir, traveller + c.route + mealKeys(c.meals) + "{Snap}j{Enter}{Snap}j{Snap}"), nullptr);
}

TEST(TodaysTrips, WorkedExamplesOnTheScreensInTheRecordAndThePrintout) {
    for (const TripCase& c : trips) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        const auto result = enterTrip(dir, c);
        ASSERT_EQ(result.snapshots.size(), 3u);
        const auto& summary = result.snapshots[0];
        EXPECT_EQ(cells(summary, 19, 25, 10), "brutto EUR");
        EXPECT_EQ(cells(summary, 20, 28, 7), c.perDiem);
        EXPECT_EQ(cells(summary, 20, 64, 7), "   0.00");
        int next = 21;
        if (*c.overnight != '\0') {
            EXPECT_EQ(cells(summary, next++, 28, 7), c.overnight);
        }
        if (*c.kmMoney != '\0') {
            EXPECT_EQ(cells(summary, next, 28, 7), c.kmMoney);
            EXPECT_EQ(cells(summary, 5, 59, 3), "EUR");
        }
        EXPECT_EQ(cells(result.snapshots[1], 22, 34, 8), c.total);
        EXPECT_EQ(cells(result.snapshots[1], 22, 59, 8), "    0.00");
        EXPECT_EQ(row(result.snapshots[2], 1).substr(31, 13), "A u s w a h l");
        const std::string record = dir.read("quib.26");
        EXPECT_EQ(record.substr(0, record.find("\r\n")), c.yearLine);
        EXPECT_EQ(record.substr(record.rfind("\r\n") + 2), std::string(c.stored) + "\xAD");
        const std::string printout = dir.read("lpt1.prn");
        EXPECT_NE(printout.find("Gesamtsumme                        " + std::string(c.total) + "     "),
                  std::string::npos);
        EXPECT_EQ(printout.find(" DM"), std::string::npos);
    }
}

// The widest line of a printout on the paper: a control sequence (ESC and a letter)
// takes no room.
std::size_t widestLine(const std::string& printout) {
    std::size_t widest = 0;
    for (std::size_t start = 0, end; (end = printout.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string_view line(printout.data() + start, end - start);
        widest = std::max(widest, line.size() - 2 * std::size_t(std::count(line.begin(), line.end(), '\x1B')));
    }
    return widest;
}

// The printouts of three examples byte for byte: the amounts in the columns of the
// DM printout with the currency in their heading, no line past the rules (72
// characters); the meals day by day; the km money; the city as the country.
TEST(TodaysTrips, PrintoutsInEuro) {
    const struct {
        const TripCase& trip;
        const char* golden;
    } printouts[] = {{trips[0], "printout/todays_domestic.prn"},
                     {trips[4], "printout/todays_paris.prn"},
                     {trips[6], "printout/todays_austria_meals.prn"}};
    for (const auto& p : printouts) {
        ScratchDir dir;
        enterTrip(dir, p.trip);
        const std::string printout = dir.read("lpt1.prn");
        testing_support::expectGolden(p.golden, printout);
        EXPECT_EQ(widestLine(printout), 72u) << p.golden;
    }
}

// Geneva from 30 Dec 2025 to 2 Jan 2026: 44 + 66 by the 2025 table, 70 + 47 by the
// 2026 one; nights 2 x 186 and 197. The return date runs on into 2026.
TEST(TodaysTrips, OverNewYearWithTwoTables) {
    ScratchDir dir;
    writeTodaysFiles(dir, {.immediatePrint = 1});
    const std::string route =
        noKm + "Genf{Enter}2025{Enter}30 12{Enter}8{Enter}{Enter}2 1{Enter}12{Enter}j{Enter}" + mealKeys("--- --- --- ---");
    const auto result = runProgram(todaysOptions(dir, traveller + route + "{Snap}j{Enter}{Snap}j"), nullptr);
    ASSERT_EQ(result.snapshots.size(), 2u);
    EXPECT_EQ(cells(result.snapshots[0], 20, 28, 7), " 227.00");
    EXPECT_EQ(cells(result.snapshots[0], 21, 28, 7), " 569.00");
    EXPECT_EQ(cells(result.snapshots[1], 22, 34, 8), "  796.00");
    const std::string record = dir.read("quib.25");
    EXPECT_EQ(record.substr(0, 22), "2025^EUR^2026^0000\r\n30");
    EXPECT_NE(record.find("\r\n30.12.^^^^^02.01.^"), std::string::npos);
    const std::string printout = toUtf8(dir.read("lpt1.prn"));
    EXPECT_NE(printout.find("Abreise:    30.12.25   08.00 Uhr"), std::string::npos);
    EXPECT_NE(printout.find("ckkehr:   02.01.26   12.00 Uhr"), std::string::npos);
}

// A year without a table of its own takes the newest earlier one, and the rates line
// says so where the country's amounts are taken: Paris from 4 to 6 January 2027
// without quib.reg, a new user's first trip (the year typed, a breakfast on the 5th:
// 39 + (58 - 11.60) + 39 = 124.40, nights 2 x 159); France from 30 Dec 2026 to
// 2 Jan 2027, said at the return date (36 + 53 + 53 + 36 = 178.00, nights 3 x 105).
// The record keeps the table year 2026.
TEST(TodaysTrips, AYearWithoutItsTableTakesTheNewestEarlierOne) {
    struct Case {
        const char* what;
        headless::Options (*clock)(const ScratchDir&, const std::string&);
        const char* choice;  // quib.reg
        std::string keys;    // {Snap} where the rates line shows the table
        const char* ratesLine, *perDiem, *overnight, *file, *yearLine;
    };
    const Case cases[] = {
        {"Paris, January 2027", optionsIn2027, "",
         noKm + "Paris{Enter}{Enter}{Snap}4 1{Enter}8{Enter}{Enter}6 1{Enter}18{Enter}j{Enter}" +
             mealKeys("--- j-- ---"),
         "Paris:", " 124.40", " 318.00", "quib.27", "2027^EUR^2026^010"},
        {"France over New Year 2026/27", todaysOptions, "EUR\r\n",
         noKm + "Frankreich{Enter}2026{Enter}30 12{Enter}8{Enter}{Enter}2 1{Enter}{Snap}18{Enter}j{Enter}" +
             mealKeys("--- --- --- ---"),
         "Frankreich:", " 178.00", " 315.00", "quib.26", "2026^EUR^2026^0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        writeTodaysFiles(dir, {}, c.choice);
        const auto result = runProgram(c.clock(dir, traveller + c.keys + "{Snap}j{Enter}j"), nullptr);
        ASSERT_EQ(result.snapshots.size(), 2u);
        const std::string ratesLine = c.ratesLine;
        EXPECT_EQ(cells(result.snapshots[0], 20, 1, int(ratesLine.size())), ratesLine);
        EXPECT_EQ(cells(result.snapshots[0], 20, 45, 35), "Länderliste 2026 gilt fort für 2027");
        EXPECT_EQ(cells(result.snapshots[1], 20, 28, 7), c.perDiem);
        EXPECT_EQ(cells(result.snapshots[1], 21, 28, 7), c.overnight);
        const std::string record = dir.read(c.file);
        EXPECT_EQ(record.substr(0, record.find("\r\n")), c.yearLine);
    }
}

// Refused at the year, the message naming what is missing: the years without rules,
// and a trip abroad in a year before the first table; at home the year is taken.
TEST(TodaysTrips, YearsRefused) {
    struct Case {
        const char* country;
        const char* year;
        const char* message;  // "" when the year is taken
    };
    const Case cases[] = {
        {"", "2015", "Für 2002 bis 2019 fehlen die Regeln: nur DM bis 2001, EUR ab 2020"},
        {"Paris", "2022", "Länderliste 2022 (quib.a22) fehlt: keine Auslandsreise 2022 möglich"},
        {"", "2022", ""},
        {"Paris", "2027", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        ScratchDir dir;
        writeTodaysFiles(dir, {});
        const std::string keys = traveller + noKm + c.country + "{Enter}" + c.year + "{Enter}{Snap}";
        const auto result = runProgram(todaysOptions(dir, keys), nullptr);
        ASSERT_EQ(result.snapshots.size(), 1u);
        const auto& screen = result.snapshots[0];
        if (*c.message != '\0') {
            EXPECT_EQ(cells(screen, 22, 7, int(toCp437(c.message).size())), c.message);
            EXPECT_EQ(screen.cursorColumn, 34);  // still on the year
        } else {
            EXPECT_EQ(screen.cursorColumn, 46);  // on the departure date
        }
    }
}

// The three-day trip with two nights and breakfasts on the second and third day
// (Monday 08.00 to Wednesday 17.30): without quib.reg a trip of 2026 follows
// today's rules from its first field (44.80 and 40.00 EUR, no VAT); "DM" keeps the
// rules of 1996 for it: 46 + 46 + 46 - 2 x 6.90 = 124.20 DM with 15 % VAT 16.20 DM,
// nights 2 x 39 DM.
TEST(TodaysTrips, TodaysRulesWithoutQuibRegAndDmForEveryYear) {
    const std::string route = noKm + "{Enter}{Snap}{Enter}2 3{Enter}8{Enter}{Enter}4 3{Enter}17 3{Enter}j{Enter}";
    struct Case {
        const char* choice;
        std::string meals;
        const char* currency, *perDiem, *perDiemVat, *overnight;
    };
    const Case cases[] = {{"", mealKeys("--- j-- j--"), "EUR", "  44.80", "   0.00", "  40.00"},
                          {"DM\r\n", "2{Enter}{Enter}", "DM ", " 124.20", "  16.20", "  78.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currency);
        ScratchDir dir;
        writeTodaysFiles(dir, {.domesticOvernightAllowance = 1}, c.choice);
        const auto result = runProgram(todaysOptions(dir, traveller + route + c.meals + "{Snap}"), nullptr);
        ASSERT_EQ(result.snapshots.size(), 2u);
        EXPECT_EQ(cells(result.snapshots[0], 5, 59, 3), c.currency);  // before the year is typed
        EXPECT_EQ(cells(result.snapshots[1], 20, 28, 7), c.perDiem);
        EXPECT_EQ(cells(result.snapshots[1], 20, 64, 7), c.perDiemVat);
        EXPECT_EQ(cells(result.snapshots[1], 21, 28, 7), c.overnight);
    }
}

// A trip of 1996 under "EUR": the rates of quib.lnd, the amounts in DM, the record as
// it always was.
TEST(TodaysTrips, TripOf1996StaysInDm) {
    ScratchDir dir;
    writeTodaysFiles(dir, {});
    const std::string keys = keys::traveller + keys::km + "{Enter}1996{Enter}2 5{Enter}8{Enter}" +
                             keys::domesticReturn + keys::meals + "{Snap}j{Enter}j";
    const auto result = runProgram(todaysOptions(dir, keys), nullptr);
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(cells(result.snapshots[0], 19, 26, 9), "brutto DM");
    EXPECT_EQ(cells(result.snapshots[0], 5, 59, 3), "DM ");
    EXPECT_EQ(dir.read("quib.96"), domesticTripRecord("Hannover"));
}

// A city the table does not list takes Luxembourg's amounts when "l" is answered.
TEST(TodaysTrips, CountryNotInTheTableTakesLuxembourg) {
    ScratchDir dir;
    writeTodaysFiles(dir, {});
    const std::string keys = traveller + noKm + "Atlantis{Enter}{Snap}l{Snap}";
    const auto result = runProgram(todaysOptions(dir, keys), nullptr);
    ASSERT_EQ(result.snapshots.size(), 2u);
    EXPECT_EQ(cells(result.snapshots[0], 13, 8, 49), "Land nicht in Liste. Länderliste ansehen? (j/n/l)");
    EXPECT_EQ(cells(result.snapshots[1], 20, 1, 30), "Atlantis: Sätze von Luxemburg ");
    EXPECT_EQ(cells(result.snapshots[1], 21, 12, 10), " 63.00 EUR");
    EXPECT_EQ(cells(result.snapshots[1], 22, 12, 10), " 42.00 EUR");
}

// Enter through both pages of a report handed over for editing: the fields of page 1
// ("j" for the overnight flat amount, which page 1 shows stored only with the
// domestic setting), the meal window, the summary, no expense, the totals.
std::string walkThroughEdit(std::string_view meals) {
    std::string keys;
    for (int field = 1; field <= 14; ++field) keys += "{Enter}";
    return keys + "j{Enter}" + mealKeys(meals) + "{Snap}j{Enter}{Enter}{Enter}{Enter}j{Snap}n";
}

// A report of the form before the meals per day, handed over for editing with
// quib.reg gone, keeps today's rules: its breakfast counted for Paris stands in the
// window on the second day, and it is saved in the form with meals per day.
TEST(TodaysTrips, EditedReportKeepsItsRulesAndItsMeals) {
    ScratchDir dir;
    writeDataFiles(dir, {.multipleTravellers = 0});
    writeTables(dir);
    dir.write("quib.reg", "DM\r\n");
    dir.write("quib.ueb", formatRecord(testing_support::parisTrip2026("1", "1 "), RecordVariant::keeping));
    const auto result = runProgram(todaysOptions(dir, walkThroughEdit("--- --- ---")), "1");
    ASSERT_EQ(result.snapshots.size(), 2u);
    EXPECT_EQ(cells(result.snapshots[0], 5, 59, 3), "EUR");
    EXPECT_EQ(cells(result.snapshots[0], 20, 28, 7), " 124.40");
    EXPECT_EQ(cells(result.snapshots[0], 21, 28, 7), " 318.00");
    const std::string record = dir.read("quib.26");
    EXPECT_EQ(record.substr(0, record.find("\r\n")), "2026^EUR^2026^010");
    EXPECT_NE(record.find("\r\n^^^^^^^^^^07.00^19.00\r\n"), std::string::npos);
    EXPECT_EQ(record.substr(record.rfind("\r\n") + 2), "561.4^19.\xAD");
    EXPECT_EQ(result.events.back(), "exec quibdrp");
}

// A report stored with the table of 2025 for its days of 2026 is computed anew with
// the table in force when it is changed, and the summary says so.
TEST(TodaysTrips, ChangedReportTakesTheTablesNowInForce) {
    ScratchDir dir;
    writeDataFiles(dir, {.multipleTravellers = 0});
    writeTables(dir);
    TravelReport stored = testing_support::parisTrip2026("1", "");
    exact(stored.tableYear, "2025");
    exact(stored.mealMarks, "000");
    dir.write("quib.ueb", formatRecord(stored, RecordVariant::keeping));
    const auto result = runProgram(todaysOptions(dir, walkThroughEdit("--- --- ---")), "1");
    ASSERT_EQ(result.snapshots.size(), 2u);
    EXPECT_EQ(cells(result.snapshots[0], 20, 28, 7), " 136.00");
    EXPECT_EQ(cells(result.snapshots[0], 24, 36, 42), "Neu berechnet: Länderliste 2026 statt 2025");
    const std::string record = dir.read("quib.26");
    EXPECT_EQ(record.substr(0, record.find("\r\n")), "2026^EUR^2026^000");
}

// Fourteen days in Paris, 2 to 15 March: the window scrolls with the mark being
// answered and says which days it shows; F3 takes the mark of the last report where
// its days are the same dates (it had lunch on 5 March); F1 shows the window's page.
// 39 + 12 x 58 + 39 - 40 % of 58 for that lunch = 750.80, 13 nights x 159.
TEST(TodaysTrips, MealWindowScrollsRecallsAndHelps) {
    ScratchDir dir;
    writeTodaysFiles(dir, {});
    dir.write("quib.hlf", toCp437("425euro.\r\nMahlzeiten Tag für Tag\r\n¿\r\n"));
    {
        const testing_support::WorkingIn here(dir);
        resetReportState();
        currentReport = testing_support::parisTrip2026("1", "");
        exact(currentReport.stretches[0].startDate, "03.03.");
        exact(currentReport.mealMarks, "0020");
        writeLastInputs();
        resetReportState();
    }
    const std::string fullDays = mealKeys("--- --- --- --- --- --- --- --- ---");
    const std::string keys = traveller + noKm + "Paris{Enter}{Enter}2 3{Enter}8{Enter}{Enter}15 3{Enter}18{Enter}" +
                             "j{Enter}{Snap}{F1}{Snap} " + mealKeys("--- --- --- -") + "{F3}{Snap}{Enter}{Enter}" +
                             fullDays + "{Enter}{Enter}{Snap}{Enter}{Snap}";
    const auto result = runProgram(todaysOptions(dir, keys), nullptr);
    ASSERT_EQ(result.snapshots.size(), 5u);
    testing_support::expectGolden("entry/meal_window.txt", screenWithColours(result.snapshots[0]));
    EXPECT_EQ(cells(result.snapshots[1], 4, 4, 22), "Mahlzeiten Tag für Tag");
    EXPECT_EQ(cells(result.snapshots[2], 14, 5, 11), "Do 05.03.26");
    EXPECT_EQ(cells(result.snapshots[2], 14, 58, 1), "j");
    EXPECT_EQ(cells(result.snapshots[3], 20, 5, 11), "So 15.03.26");
    EXPECT_EQ(cells(result.snapshots[3], 21, 49, 25), " Tag   5 bis  14 von  14 ");
    EXPECT_EQ(cells(result.snapshots[4], 14, 1, 50), "Abzug Mahlzeiten: 0 x Frühstück, 1 x Mittagessen, ");
    EXPECT_EQ(cells(result.snapshots[4], 20, 28, 7), " 750.80");
    EXPECT_EQ(cells(result.snapshots[4], 21, 28, 7), "2067.00");
}

// Cursor up on the first mark closes the window and goes back to the overnight
// answer; Enter there opens the window again with the marks as they were.
TEST(TodaysTrips, CursorUpLeavesTheMealWindowForPage1) {
    ScratchDir dir;
    writeTodaysFiles(dir, {});
    const std::string keys = traveller + noKm + "Paris{Enter}{Enter}2 3{Enter}7{Enter}{Enter}4 3{Enter}19{Enter}" +
                             "j{Enter}{Enter}j{Enter}{Up}{Up}{Up}{Snap}{Enter}{Snap}";
    const auto result = runProgram(todaysOptions(dir, keys), nullptr);
    ASSERT_EQ(result.snapshots.size(), 2u);
    EXPECT_EQ(result.snapshots[0].cursorRow, 13);
    EXPECT_EQ(result.snapshots[0].cursorColumn, 41);
    EXPECT_EQ(cells(result.snapshots[0], 14, 1, 17), "Abzug Mahlzeiten:");
    EXPECT_EQ(cells(result.snapshots[1], 11, 5, 11), "Mo 02.03.26");
    EXPECT_EQ(cells(result.snapshots[1], 11, 58, 1), "j");
}

}  // namespace
