// Cursor up on page 1: which field it goes back to under the settings and the
// route, where it does nothing, and what it restores on the way.
#include <gtest/gtest.h>

#include "tests/entry/quibmnp_fixture.h"

using namespace quibmnp_fixture;

namespace {

struct BackCase {
    const char* name;
    Flags flags;
    std::string keys;  // from the menu up to the field, then {Up}
    int row, column;   // the field that is current afterwards
};

constexpr Flags noNumbers{.reportNumbers = 0};
constexpr Flags neitherNumbersNorTravellers{.multipleTravellers = 0, .reportNumbers = 0};
constexpr Flags numbersOnly{.multipleTravellers = 0};
constexpr Flags noKm{.routeAndMileage = 0};

// Departure in Belgium (no domestic flag): field 24 may be answered.
const std::string foreignTrip = keys::traveller + keys::km + "Belgien{Enter}{Enter}2 5{Enter}8{Enter}{Enter}3 5{Enter}17{Enter}";
// Inland from 2 May 19.00, back on 3 May at 05.30: the overnight question follows.
const std::string overnightReturn =
    keys::traveller + keys::km + "{Enter}{Enter}2 5{Enter}19{Enter}{Enter}3 5{Enter}5 3{Enter}";
// Inland, then Belgium from 3 May, back on 4 May: meals of two stretches.
const std::string twoStretches = keys::toRoute + "Belgien{Enter}3 5{Enter}{Enter}4 5{Enter}17{Enter}";

const BackCase backCases[] = {
    {"NumberHasNoEffect", {}, "1{Up}", 1, 6},
    {"NameHasNoEffectWithoutNumbers", noNumbers, "1{Up}", 1, 20},
    {"PurposeHasNoEffectWithoutEither", neitherNumbersNorTravellers, "1{Up}", 3, 20},
    {"PurposeToNumber", numbersOnly, "1{Enter}{Up}", 1, 6},
    {"PurposeToDepartment", {}, "1{Enter}A{Enter}B{Enter}{Up}", 2, 20},
    {"DepartureCountryToDestinationWithoutKm", noKm, keys::traveller + "{Up}", 4, 20},
    {"DepartureCountryToKmVat", {}, keys::traveller + keys::km + "{Up}", 5, 70},
    {"YearToDepartureCountry", {}, keys::traveller + keys::km + "{Enter}{Up}", 7, 13},
    {"NewCountryToDepartureCountry", {}, keys::toRoute + "{Up}", 7, 13},
    {"StretchDateToDepartureCountry", {}, keys::toRoute + "Belgien{Enter}{Up}", 7, 13},
    {"ReturnDateToDepartureCountry", {}, keys::toRoute + "{Enter}{Up}", 7, 13},
    {"SameDayReturnTimeToDepartureCountry", {}, keys::toRoute + "{Enter}2 5{Enter}{Up}", 7, 13},
    {"ReturnTimeToReturnDate", {}, keys::toRoute + "{Enter}3 5{Enter}{Up}", 12, 46},
    // Answer "n": a one-day trip, whose route is entered again from the departure
    // country; answer "j": a night away, back to the return date.
    {"OneDayReturnTimeToDepartureCountry", {}, overnightReturn + "n{Up}{Up}", 7, 13},
    {"NightAwayReturnTimeToReturnDate", {}, overnightReturn + "j{Up}{Up}", 12, 46},
    {"OvernightToReturnTime", {}, foreignTrip + "{Up}", 12, 60},
    {"BreakfastsToReturnTimeWhenOvernightImpossible", {}, keys::toRoute + keys::domesticReturn + "{Up}", 12, 60},
    {"BreakfastsToOvernightWhenPossible", {}, foreignTrip + "n{Enter}{Up}", 13, 41},
    {"MainMealsToBreakfasts", {}, keys::toRoute + keys::domesticReturn + "1{Enter}{Up}", 14, 18},
    {"SecondStretchToFirstBreakfasts", {}, twoStretches + "{Enter}{Enter}{Up}", 14, 18},
    {"LastMainMealsToFirstBreakfasts", {}, twoStretches + "{Enter}{Enter}{Enter}{Up}", 14, 18},
};

void PrintTo(const BackCase& c, std::ostream* out) { *out << c.name; }

class Page1CursorUp : public ::testing::TestWithParam<BackCase> {};

TEST_P(Page1CursorUp, GoesBack) {
    const BackCase& c = GetParam();
    ScratchDir dir;
    writeDataFiles(dir, c.flags);
    const auto result = runProgram(optionsFor(dir, c.keys + "{Snap}"), nullptr);
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(result.snapshots[0].cursorRow, c.row);
    EXPECT_EQ(result.snapshots[0].cursorColumn, c.column);
}

INSTANTIATE_TEST_SUITE_P(Table, Page1CursorUp, ::testing::ValuesIn(backCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Back from the meals of a domestic trip: "nicht möglich" gives way to the label
// again, and the field left keeps its text in the input colour.
TEST(Page1, CursorUpRestoresTheOvernightLabel) {
    ScratchDir dir;
    writeDataFiles(dir);
    const auto result = runProgram(
        optionsFor(dir, keys::toRoute + keys::domesticReturn + "{Snap}2{Up}{Snap}"), nullptr);
    ASSERT_EQ(result.snapshots.size(), 2u);
    EXPECT_EQ(cells(result.snapshots[0], 13, 24, 18), "nicht möglich     ");
    EXPECT_EQ(cells(result.snapshots[1], 13, 1, 41), "Übernachtungspauschale           (j/n):  ");
    EXPECT_EQ(colourCells(result.snapshots[1], 13, 24, 16), std::string(16, '.'));
    EXPECT_EQ(cells(result.snapshots[1], 14, 18, 2), "2 ");
    EXPECT_EQ(colourCells(result.snapshots[1], 14, 18, 2), "II");
}

// The rates line of the departure country goes when cursor up leaves the year.
TEST(Page1, CursorUpEmptiesTheInformationArea) {
    ScratchDir dir;
    writeDataFiles(dir);
    const auto result =
        runProgram(optionsFor(dir, keys::traveller + keys::km + "{Enter}{Snap}{Up}{Snap}"), nullptr);
    ASSERT_EQ(result.snapshots.size(), 2u);
    EXPECT_EQ(cells(result.snapshots[0], 20, 0, 8), " Inland:");
    for (int r = 20; r <= 22; ++r) EXPECT_EQ(row(result.snapshots[1], r), std::string(80, ' '));
    EXPECT_EQ(colourCells(result.snapshots[1], 19, 0, 80), std::string(80, 'T'));
}

}  // namespace
