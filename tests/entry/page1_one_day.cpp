// Domestic trips that count as one day: left after 18.00 and back before 06.00
// without a night away, and trips back on the day they started. Both take the
// rates of the first line of quib.lnd.
#include <gtest/gtest.h>

#include "tests/entry/quibmnp_fixture.h"

using namespace quibmnp_fixture;

namespace {

// Inland from 2 May 19.00, no further country, back on 3 May at 05.30.
const std::string overnightReturn =
    keys::traveller + keys::km + "{Enter}{Enter}2 5{Enter}19{Enter}{Enter}3 5{Enter}5 3{Enter}";

TEST(OneDayTrip, QuestionAndAnswerN) {
    ScratchDir dir;
    writeDataFiles(dir);
    const auto result = runProgram(optionsFor(dir, overnightReturn + "{Snap}n{Snap}"), nullptr);
    ASSERT_EQ(result.snapshots.size(), 2u);
    testing_support::expectGolden("entry/page1_one_day_question.txt", screenWithColours(result.snapshots[0]));
    EXPECT_EQ(result.snapshots[0].cursorRow, 23);
    EXPECT_EQ(result.snapshots[0].cursorColumn, 37);
    testing_support::expectGolden("entry/page1_one_day_answer_n.txt", screenWithColours(result.snapshots[1]));
    // Field 24 is skipped: the breakfasts of the departure country are next.
    EXPECT_EQ(result.snapshots[1].cursorRow, 14);
    EXPECT_EQ(result.snapshots[1].cursorColumn, 18);
}

struct AnswerCase {
    const char* name;
    Flags flags;
    const char* answer;
    const char* departureCountry;  // row 7 from column 13
    int row, column;               // the field that follows
};

const AnswerCase answerCases[] = {
    {"NightAwayWithDomesticAllowance", {.domesticOvernightAllowance = 1}, "j", "Inland              ", 13, 41},
    {"NightAwayWithoutDomesticAllowance", {}, "j", "Inland              ", 14, 18},
    {"NoNightWithDomesticAllowance", {.domesticOvernightAllowance = 1}, "n", "Inland (eintägig)   ", 14, 18},
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class OneDayAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(OneDayAnswers, DecideOnField24) {
    const AnswerCase& c = GetParam();
    ScratchDir dir;
    writeDataFiles(dir, c.flags);
    const auto result = runProgram(optionsFor(dir, overnightReturn + c.answer + "{Snap}"), nullptr);
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(cells(result.snapshots[0], 7, 13, 20), c.departureCountry);
    EXPECT_EQ(row(result.snapshots[0], 23), std::string(80, ' '));
    EXPECT_EQ(result.snapshots[0].cursorRow, c.row);
    EXPECT_EQ(result.snapshots[0].cursorColumn, c.column);
}

INSTANTIATE_TEST_SUITE_P(Table, OneDayAnswers, ::testing::ValuesIn(answerCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Back on the day of departure: the one-day record as soon as the date is taken.
TEST(OneDayTrip, SameDayReturnTakesTheFirstLine) {
    ScratchDir dir;
    writeDataFiles(dir);
    const auto result = runProgram(optionsFor(dir, keys::toRoute + "{Enter}2 5{Enter}{Snap}"), nullptr);
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(cells(result.snapshots[0], 7, 13, 20), "Inland (eintägig)   ");
    EXPECT_EQ(row(result.snapshots[0], 21).substr(0, 21), " Tagegeld:   35.00 DM");
}

// A one-day trip whose return time is changed to 07.00 no longer counts as one
// day: "Inland" gets its own rates back, and the summary pays a partial return
// day of 7 hours (0.3 x 46.00, rounded down) instead of 12 hours of the record.
TEST(OneDayTrip, LaterReturnTimeUndoesIt) {
    ScratchDir dir;
    writeDataFiles(dir);
    const auto result = runProgram(
        optionsFor(dir, overnightReturn + "n{Up}{F2}7{Enter}{Snap}{Enter}{Enter}{Snap}"), nullptr);
    ASSERT_EQ(result.snapshots.size(), 2u);
    EXPECT_EQ(cells(result.snapshots[0], 7, 13, 20), "Inland              ");
    EXPECT_EQ(row(result.snapshots[0], 21).substr(0, 21), " Tagegeld:   46.00 DM");
    EXPECT_EQ(cells(result.snapshots[1], 20, 1, 34), "Tagegeld:                    13.00");
}

}  // namespace
