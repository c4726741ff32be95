// The summary under page 1: the computed allowances and the answers j, n and s.
#include <gtest/gtest.h>

#include "tests/entry/page2_fixture.h"

using namespace entry_fixture;

namespace {

void printSummaryState() {
    print("page", entry.page);
    print("counter", entry.fieldCounter);
    print("zeroed", currentReport.perDiemZeroed);
    print("breakfasts", currentReport.stretches[0].breakfasts);
    print("mainMeals", currentReport.stretches[1].mainMeals);
}

// One breakfast deducted from 2 x 46.00: 85.10; no VAT in "Inland".
TEST(Summary, PerDiemOnly) {
    ScratchDir dir;
    writeDataFiles(dir, {});
    const auto result = runScreen(dir, "{Snap}j", [] {
        domesticTwoDayTrip();
        exact(currentReport.stretches[0].breakfasts, "1 ");
        showSummaryOfPage1();
        printSummaryState();
    });
    ASSERT_EQ(result.snapshots.size(), 1u);
    testing_support::expectGolden("entry/summary_per_diem.txt", screenWithColours(result.snapshots[0]));
    EXPECT_EQ(printed(result),
              "page=[2]\ncounter=[35]\nzeroed=[n]\nbreakfasts=[1 ]\nmainMeals=[]\n");
}

// Two countries with the overnight allowance, 350 km at 0.52 DM with 15 % VAT.
TEST(Summary, OvernightAllowanceAndKmMoney) {
    ScratchDir dir;
    writeDataFiles(dir, {.routeAndMileage = 1});
    const auto result = runScreen(dir, "{Snap}j", [] {
        tripIntoFrance();
        setCountry(0, "Inland", "02.05.", " 46.00", " 39.00", "  7.00");
        exact(currentReport.overnightAllowance, "j");
        withKmMoney();
        showSummaryOfPage1();
        printSummaryState();
    });
    ASSERT_EQ(result.snapshots.size(), 1u);
    testing_support::expectGolden("entry/summary_overnight_km.txt", screenWithColours(result.snapshots[0]));
    EXPECT_NE(printed(result).find("page=[2]"), std::string::npos);
}

// "s": zero per diem, empty meal counts shown as "0 ", the low tone, and page 2
// only after the space bar (other keys are ignored).
TEST(Summary, AnswerSZeroesThePerDiem) {
    ScratchDir dir;
    writeDataFiles(dir, {});
    const auto result = runScreen(dir, "s{Snap}x{Space}", [] {
        tripIntoFrance();
        exact(currentReport.stretches[0].breakfasts, "1 ");
        exact(currentReport.stretches[1].mainMeals, "2 ");
        showSummaryOfPage1();
        printSummaryState();
    });
    ASSERT_EQ(result.snapshots.size(), 1u);
    testing_support::expectGolden("entry/summary_answer_s.txt", screenWithColours(result.snapshots[0]));
    EXPECT_TRUE(hasEvent(result, "tone 220 400"));
    EXPECT_EQ(printed(result),
              "page=[2]\ncounter=[35]\nzeroed=[j]\nbreakfasts=[]\nmainMeals=[]\n");
}

// An earlier "s" is noted on row 24; "j" now pays the per diem again.
TEST(Summary, NoteOfAnEarlierZeroing) {
    ScratchDir dir;
    writeDataFiles(dir, {});
    const auto result = runScreen(dir, "{Snap}j", [] {
        domesticTwoDayTrip();
        exact(currentReport.perDiemZeroed, "j");
        showSummaryOfPage1();
        printSummaryState();
    });
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(cells(result.snapshots[0], 24, 2, 30), "Tagegeld war auf Null gesetzt!");
    EXPECT_EQ(cells(result.snapshots[0], 20, 28, 7), "  92.00");
    EXPECT_NE(printed(result).find("zeroed=[n]"), std::string::npos);
}

// "n": the information area, rows 23 and 24 go, the label of field 24 comes back
// and page 1 starts again at its first field for the settings.
TEST(Summary, AnswerNWalksPage1Again) {
    struct Case {
        Flags flags;
        const char* firstField;
    };
    const Case cases[] = {
        {{.reportNumbers = 1}, "counter=[1]"},
        {{.multipleTravellers = 1}, "counter=[2]"},
        {{}, "counter=[4]"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        writeDataFiles(dir, c.flags);
        const auto result = runScreen(dir, "n", [] {
            domesticTwoDayTrip();
            exact(currentReport.perDiemZeroed, "j");
            putText(13, 24, "nicht möglich     "_cp, colours.text);
            showSummaryOfPage1();
            printSummaryState();
        });
        SCOPED_TRACE(c.firstField);
        EXPECT_NE(printed(result).find(c.firstField), std::string::npos);
        EXPECT_NE(printed(result).find("page=[1]"), std::string::npos);
        EXPECT_EQ(cells(result.finalScreen, 13, 24, 16), "          (j/n):");
        for (int r = 19; r <= 24; ++r) EXPECT_EQ(row(result.finalScreen, r), std::string(80, ' '));
        if (c.firstField == cases[0].firstField)
            testing_support::expectGolden("entry/summary_answer_n.txt", screenWithColours(result.finalScreen));
    }
}

}  // namespace
