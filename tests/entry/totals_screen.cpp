// The totals screen: line results, the grand total, both forms of the question,
// and "n", which walks page 2 again in DM.
#include <gtest/gtest.h>

#include "tests/entry/page2_fixture.h"

using namespace entry_fixture;

namespace {

// Two days in "Inland" (92.00 DM per diem), 350 km at 0.52 DM with 15 % VAT
// (182.00 DM) and two expense lines: 89.50 at 7 % and 23.50 at 15 %.
void reportWithTwoExpenses() {
    domesticTwoDayTrip();
    withKmMoney();
    setExpense(0, "Bahnfahrt", "89.5", "7");
    setExpense(1, "Taxi", "23.5", "15");
    entry.page = 2;
    drawPage2();
    showStoredExpenses();
    entry.fieldCounter = 95;
}

void printTotalsState() {
    print("page", entry.page);
    print("counter", entry.fieldCounter);
    print("rate", entry.exchangeRate);
    char totals[64];
    std::snprintf(totals, sizeof totals, "%.2f %.2f", currentReport.totalGross, currentReport.totalVat);
    print("totals", totals);
}

TEST(Totals, NewReportWithImmediatePrint) {
    ScratchDir dir;
    writeDataFiles(dir, {.routeAndMileage = 1, .immediatePrint = 1});
    const auto result = runScreen(dir, "{Snap}j", [] {
        reportWithTwoExpenses();
        showTotals(figuresOfPage2(currentReport));
        printTotalsState();
    });
    ASSERT_EQ(result.snapshots.size(), 1u);
    testing_support::expectGolden("entry/totals_new_report.txt", screenWithColours(result.snapshots[0]));
    EXPECT_EQ(printed(result), "page=[0]\ncounter=[95]\nrate=[1]\ntotals=[387.00 32.66]\n");
}

// The question names the annual file of the year and what happens with the report.
TEST(Totals, QuestionForms) {
    struct Case {
        int immediatePrint;
        int editMode;
        const char* question;  // row 23 from column 2
    };
    const Case cases[] = {
        {1, 0, "Eingaben richtig? (j/n)   (j = Speichern in Jahresdatei 1996 und Druck)"},
        {0, 0, "Eingaben richtig? (j/n)   (j = Speichern in Jahresdatei 1996, kein Druck)"},
        {1, 1, "Eingaben richtig? (j/n)   (j = Änderung speichern in Jahresdatei 1996)"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        writeDataFiles(dir, {.immediatePrint = c.immediatePrint});
        const auto result = runScreen(dir, "{Snap}j", [&] {
            messageState.editModeIndicator = std::int16_t(c.editMode);
            reportWithTwoExpenses();
            showTotals(figuresOfPage2(currentReport));
        });
        SCOPED_TRACE(c.question);
        ASSERT_EQ(result.snapshots.size(), 1u);
        const std::string_view question(c.question);
        EXPECT_EQ(row(result.snapshots[0], 23).substr(2), std::string(question) + std::string(78 - testing_support::toCp437(question).size(), ' '));
        if (c.editMode)
            testing_support::expectGolden("entry/totals_edit_mode.txt", screenWithColours(result.snapshots[0]));
    }
}

// Without expense lines the grand total is per diem and km money.
TEST(Totals, NoExpenseLines) {
    ScratchDir dir;
    writeDataFiles(dir, {.routeAndMileage = 1});
    const auto result = runScreen(dir, "{Snap}j", [] {
        reportWithTwoExpenses();
        for (int line = 0; line < 2; ++line) setExpense(line, "", "        ", "      ");
        showTotals(figuresOfPage2(currentReport));
        printTotalsState();
    });
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(row(result.snapshots[0], 22).substr(0, 67),
              "  Gesamtsumme:                      274.00       250.26       23.74");
    EXPECT_NE(printed(result).find("totals=[274.00 23.74]"), std::string::npos);
}

// "n": rows 22 and 23 cleared, the stored lines drawn again, the counter on the
// first text and the amounts in DM again.
TEST(Totals, AnswerNWalksPage2Again) {
    ScratchDir dir;
    writeDataFiles(dir, {.routeAndMileage = 1});
    const auto result = runScreen(dir, "n", [] {
        reportWithTwoExpenses();
        exact(entry.exchangeRate, "1.5");
        exact(entry.lastExchangeRate, "1.5");
        showTotals(figuresOfPage2(currentReport));
        printTotalsState();
        print("lastRate", entry.lastExchangeRate);
    });
    EXPECT_EQ(printed(result),
              "page=[2]\ncounter=[35]\nrate=[1]\ntotals=[387.00 32.66]\nlastRate=[1.5]\n");
    testing_support::expectGolden("entry/totals_answer_n.txt", screenWithColours(result.finalScreen));
}

}  // namespace
