// Trips of today's rules typed through quibmnp's screens with quib.reg "EUR" and the
// delivered tables of 2025 and 2026, the clock on 10 March 2026: the worked examples
// (hand-computed from § 9 Abs. 4a EStG, R 9.7 LStR and the 2026 letter's table) on
// the summary and the totals screen, in the printout and in the record; a trip over
// New Year with the amounts of both tables; the years refused; a trip of 1996 as it
// always was.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/entry/quibmnp_fixture.h"
#include "tests/support/todays_sample.h"

using namespace quibmnp_fixture;

namespace {

std::string deliveredFile(const std::string& name) {
    std::ifstream file(testing_support::packageDir() + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void writeTodaysFiles(const ScratchDir& dir, const Flags& flags) {
    writeDataFiles(dir, flags);
    dir.write("quib.reg", "EUR\r\n");
    for (const char* table : {"quib.a25", "quib.a26"}) dir.write(table, deliveredFile(table));
}

headless::Options todaysOptions(const ScratchDir& dir, const std::string& keys) {
    headless::Options options = optionsFor(dir, keys);
    options.now.tm_year = 126;
    options.now.tm_mon = 2;
    options.now.tm_mday = 10;
    options.now.tm_wday = 2;
    options.now.tm_hour = 10;
    return options;
}

// Menu item 1, the proposed number, name, department, purpose and destination.
const std::string traveller = "1{Enter}Erika Muster{Enter}Vertrieb{Enter}Besprechung{Enter}Kunde{Enter}";
const std::string noKm = "{Enter}{Enter}{Enter}{Enter}";

struct TripCase {
    const char* what;
    int domesticOvernight;  // the setting "Übern.-Pauschale Inland"
    std::string route;      // from the km fields to the summary
    const char* perDiem;    // summary row 20, gross
    const char* overnight;  // row 21, or "" when the row shows no overnight amount
    const char* kmMoney;    // the next row, or ""
    const char* total;      // the totals screen's grand total
    const char* stored;     // the record's totals line
};

const TripCase trips[] = {
    {"domestic three days, breakfasts on Tuesday and Wednesday", 1,
     "12000{Enter}12500{Enter}0,30{Enter}0{Enter}{Enter}{Enter}2 3{Enter}8{Enter}{Enter}4 3{Enter}17 3{Enter}j{Enter}"
     "2{Enter}{Enter}",
     "  44.80", "  40.00", " 150.00", "  234.80", "234.8^0."},
    {"domestic one day of 9.5 hours", 0, noKm + "{Enter}{Enter}2 3{Enter}7{Enter}{Enter}2 3{Enter}16 3{Enter}{Enter}{Enter}",
     "  14.00", "", "", "   14.00", "14.^0."},
    {"domestic one day of 7 hours", 0, noKm + "{Enter}{Enter}2 3{Enter}9{Enter}{Enter}2 3{Enter}16{Enter}{Enter}{Enter}",
     "   0.00", "", "", "    0.00", "0.^0."},
    {"domestic over midnight without a night away", 0,
     noKm + "{Enter}{Enter}2 3{Enter}20{Enter}{Enter}3 3{Enter}6{Enter}n{Enter}{Enter}", "  14.00", "", "", "   14.00",
     "14.^0."},
    {"Paris, three days, two nights, no meals", 0,
     noKm + "Paris{Enter}{Enter}2 3{Enter}7{Enter}{Enter}4 3{Enter}19{Enter}j{Enter}{Enter}{Enter}", " 136.00",
     " 318.00", "", "  454.00", "454.^0."},
    {"Austria, reached on the day of departure", 0,
     noKm + "Österreich{Enter}{Enter}2 3{Enter}6{Enter}{Enter}3 3{Enter}20{Enter}jj{Enter}{Enter}{Enter}", "  66.00",
     " 117.00", "", "  183.00", "183.^0."},
};

// Page 1 typed, the summary shown ({Snap}), "j", no further expense, the totals
// ({Snap}), "j": saved and printed.
headless::Result enterTrip(const ScratchDir& dir, const TripCase& c) {
    writeTodaysFiles(dir, {.domesticOvernightAllowance = c.domesticOvernight, .immediatePrint = 1});
    return runProgram(todaysOptions(dir, traveller + c.route + "{Snap}j{Enter}{Snap}j{Snap}"), nullptr);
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
        EXPECT_EQ(record.substr(0, 10), "2026^EUR\r\n");
        EXPECT_EQ(record.substr(record.rfind("\r\n") + 2), std::string(c.stored) + "\xAD");
        const std::string printout = dir.read("lpt1.prn");
        EXPECT_NE(printout.find("Gesamtsumme                        " + std::string(c.total) + " EUR "), std::string::npos);
        EXPECT_EQ(printout.find(" DM"), std::string::npos);
    }
}

// The printouts of two examples byte for byte: the amounts in EUR in the columns of
// the DM printout, the meals deducted, the km money, the city as the country.
TEST(TodaysTrips, PrintoutsInEuro) {
    const struct {
        const TripCase& trip;
        const char* golden;
    } printouts[] = {{trips[0], "printout/todays_domestic.prn"}, {trips[4], "printout/todays_paris.prn"}};
    for (const auto& p : printouts) {
        ScratchDir dir;
        enterTrip(dir, p.trip);
        testing_support::expectGolden(p.golden, dir.read("lpt1.prn"));
    }
}

// Geneva from 30 Dec 2025 to 2 Jan 2026: 44 + 66 by the 2025 table, 70 + 47 by the
// 2026 one; nights 2 x 186 and 197. The return date runs on into 2026.
TEST(TodaysTrips, OverNewYearWithTwoTables) {
    ScratchDir dir;
    writeTodaysFiles(dir, {.immediatePrint = 1});
    const std::string route =
        noKm + "Genf{Enter}2025{Enter}30 12{Enter}8{Enter}{Enter}2 1{Enter}12{Enter}j{Enter}{Enter}{Enter}";
    const auto result = runProgram(todaysOptions(dir, traveller + route + "{Snap}j{Enter}{Snap}j"), nullptr);
    ASSERT_EQ(result.snapshots.size(), 2u);
    EXPECT_EQ(cells(result.snapshots[0], 20, 28, 7), " 227.00");
    EXPECT_EQ(cells(result.snapshots[0], 21, 28, 7), " 569.00");
    EXPECT_EQ(cells(result.snapshots[1], 22, 34, 8), "  796.00");
    const std::string record = dir.read("quib.25");
    EXPECT_EQ(record.substr(0, 10), "2025^EUR\r\n");
    EXPECT_NE(record.find("\r\n30.12.^^^^^02.01.^"), std::string::npos);
    const std::string printout = toUtf8(dir.read("lpt1.prn"));
    EXPECT_NE(printout.find("Abreise:    30.12.25   08.00 Uhr"), std::string::npos);
    EXPECT_NE(printout.find("ckkehr:   02.01.26   12.00 Uhr"), std::string::npos);
}

// Refused at the year, the message naming what is missing: the years without rules,
// and a trip abroad in a year without its table; at home the year is taken.
TEST(TodaysTrips, YearsRefused) {
    struct Case {
        const char* country;
        const char* year;
        const char* message;  // "" when the year is taken
    };
    const Case cases[] = {
        {"", "2015", "Für 2002 bis 2019 fehlen die Regeln: nur DM bis 2001, EUR ab 2020"},
        {"Paris", "2027", "Länderliste 2027 (quib.a27) fehlt: keine Auslandsreise 2027 möglich"},
        {"", "2027", ""},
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

// A report of today's rules handed over for editing keeps them when quib.reg is gone:
// Enter through both pages ("j" for the overnight flat amount, which page 1 shows
// stored only with the domestic setting), and it is saved again in EUR.
TEST(TodaysTrips, EditedReportKeepsItsRules) {
    ScratchDir dir;
    writeDataFiles(dir, {.multipleTravellers = 0});
    for (const char* table : {"quib.a25", "quib.a26"}) dir.write(table, deliveredFile(table));
    dir.write("quib.ueb", formatRecord(testing_support::parisTrip2026("1", ""), RecordVariant::keeping));
    std::string keys;
    for (int field = 1; field <= 14; ++field) keys += "{Enter}";
    keys += "j{Enter}{Enter}{Enter}";
    const auto result = runProgram(todaysOptions(dir, keys + "{Snap}j{Enter}{Enter}{Enter}{Enter}j{Snap}n"), "1");
    ASSERT_EQ(result.snapshots.size(), 2u);
    EXPECT_EQ(cells(result.snapshots[0], 5, 59, 3), "EUR");
    EXPECT_EQ(cells(result.snapshots[0], 20, 28, 7), " 136.00");
    EXPECT_EQ(cells(result.snapshots[0], 21, 28, 7), " 318.00");
    const std::string record = dir.read("quib.26");
    EXPECT_EQ(record.substr(0, 10), "2026^EUR\r\n");
    EXPECT_EQ(record.substr(record.rfind("\r\n") + 2), "573.^19.\xAD");
    EXPECT_EQ(result.events.back(), "exec quibdrp");
}

}  // namespace
