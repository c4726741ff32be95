// The letters that propose a date: "h" today in the departure and return dates,
// "e" the start of the last stretch in the return date. The proposal stays in the
// field until Enter takes it.
#include <gtest/gtest.h>

#include "tests/entry/quibmnp_fixture.h"

using namespace quibmnp_fixture;

namespace {

struct LetterCase {
    const char* name;
    std::string keys;  // from the menu up to the field, then the letter and Enter
    int row, column;   // the date field
    const char* proposed;
    int nextRow, nextColumn;  // the field after a second Enter
};

const std::string toDepartureDate = keys::traveller + keys::km + "{Enter}{Enter}";
const std::string toReturnDate = keys::toRoute + "Belgien{Enter}3 5{Enter}{Enter}";

const LetterCase letterCases[] = {
    {"TodayAsDeparture", toDepartureDate + "h{Enter}", 7, 46, "03.05.", 7, 60},
    {"TodayAsDepartureCapital", toDepartureDate + "H{Enter}", 7, 46, "03.05.", 7, 60},
    {"LastStretchAsReturn", toReturnDate + "E{Enter}", 12, 46, "03.05.", 12, 60},
    {"TodayAsReturn", keys::toRoute + "{Enter}h{Enter}", 12, 46, "03.05.", 12, 60},
};

void PrintTo(const LetterCase& c, std::ostream* out) { *out << c.name; }

class DateLetters : public ::testing::TestWithParam<LetterCase> {};

TEST_P(DateLetters, ProposeAndTake) {
    const LetterCase& c = GetParam();
    ScratchDir dir;
    writeDataFiles(dir);
    const auto result = runProgram(optionsFor(dir, c.keys + "{Snap}{Enter}{Snap}"), nullptr);
    ASSERT_EQ(result.snapshots.size(), 2u);
    EXPECT_EQ(cells(result.snapshots[0], c.row, c.column, 6), c.proposed);
    EXPECT_EQ(result.snapshots[0].cursorRow, c.row);
    EXPECT_EQ(result.snapshots[0].cursorColumn, c.column);
    EXPECT_EQ(colourCells(result.snapshots[1], c.row, c.column, 6), "IIIIII");
    EXPECT_EQ(result.snapshots[1].cursorRow, c.nextRow);
    EXPECT_EQ(result.snapshots[1].cursorColumn, c.nextColumn);
}

INSTANTIATE_TEST_SUITE_P(Table, DateLetters, ::testing::ValuesIn(letterCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A return on the day the last country started is accepted (a new country on the
// day of the previous one is not).
TEST(Page1, ReturnOnTheLastStretchDay) {
    ScratchDir dir;
    writeDataFiles(dir);
    const auto result = runProgram(optionsFor(dir, toReturnDate + "3 5{Enter}{Snap}"), nullptr);
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(result.snapshots[0].cursorRow, 12);
    EXPECT_EQ(result.snapshots[0].cursorColumn, 60);
    EXPECT_EQ(cells(result.snapshots[0], 21, 5, 1), " ");
}

}  // namespace
