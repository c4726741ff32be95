// Esc on the summary, on page 2, in the rate entry and on the totals screen opens
// the abort dialog: "n" goes on where the user was, "j" leaves the report.
#include <gtest/gtest.h>

#include "tests/entry/page2_fixture.h"

using namespace entry_fixture;

namespace {

void printFlowState() {
    print("page", entry.page);
    print("counter", entry.fieldCounter);
    print("rate", entry.exchangeRate);
}

// The foreign trip with page 1 complete, ready for the summary.
void summaryOfAForeignTrip() {
    tripIntoFrance();
    showSummaryOfPage1();
}

void pageTwoOfAForeignTrip(int field) {
    tripIntoFrance();
    entry.page = 2;
    drawPage2();
    computeForeignTrip();
    entry.fieldCounter = field;
    page2Step(figuresOfPage1(currentReport));
}

void totalsOfAForeignTrip() {
    tripIntoFrance();
    entry.page = 2;
    drawPage2();
    showTotals(figuresOfPage2(currentReport));
}

TEST(Page2Abort, EscThenNGoesOn) {
    struct Case {
        const char* where;
        const char* keys;
        void (*screen)();
        const char* state;
    };
    const Case cases[] = {
        {"summary question", "{Esc}{Snap}nj", summaryOfAForeignTrip, "page=[2]\ncounter=[35]\nrate=[1]\n"},
        {"space after s", "s{Esc}{Snap}n{Space}", summaryOfAForeignTrip, "page=[2]\ncounter=[35]\nrate=[1]\n"},
        {"expense text", "{Esc}{Snap}n", [] { pageTwoOfAForeignTrip(35); }, "page=[2]\ncounter=[35]\nrate=[1]\n"},
        {"rate entry", "{Tab}{Esc}{Snap}n2{Enter}", [] { pageTwoOfAForeignTrip(36); },
         "page=[2]\ncounter=[36]\nrate=[2]\n"},
        {"totals question", "{Esc}{Snap}nj", totalsOfAForeignTrip, "page=[0]\ncounter=[35]\nrate=[1]\n"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        writeDataFiles(dir, {});
        const auto result = runScreen(dir, c.keys, [&] {
            entry.fieldCounter = 35;
            c.screen();
            printFlowState();
        });
        SCOPED_TRACE(c.where);
        ASSERT_EQ(result.snapshots.size(), 1u);
        EXPECT_EQ(cells(result.snapshots[0], 11, 12, 36), "Programm wirklich abbrechen? (j/n/v)");
        EXPECT_EQ(printed(result), c.state);
        EXPECT_EQ(cells(result.finalScreen, 11, 12, 36), std::string(36, ' '));
    }
}

// "j" in the dialog: the notice, then quibmnp starts again at its main menu.
TEST(Page2Abort, EscThenJLeavesTheReport) {
    ScratchDir dir;
    writeDataFiles(dir, {});
    const auto result = runScreen(dir, "{Esc}j{Snap}x", [] { pageTwoOfAForeignTrip(37); });
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(cells(result.snapshots[0], 8, 25, 20), "Programm abgebrochen");
    EXPECT_EQ(result.events.back(), "exec quibmnp");
    EXPECT_FALSE(dir.exists("quib.96"));
}

}  // namespace
