// Page 2: the expense lines field by field, their checks, receipt numbers, the
// refusal boxes for overnight costs, F3 and the way back to page 1.
#include <gtest/gtest.h>

#include "tests/entry/page2_fixture.h"

using namespace entry_fixture;

namespace {

// Page 2 as the flow enters it, with the counter at `field`.
void enterPage2(int field) {
    entry.page = 2;
    drawPage2();
    computeForeignTrip();
    entry.fieldCounter = field;
}

void printLine(int line) {
    const ExpenseRow& expense = currentReport.expenses[line];
    print("text", expense.expenseText);
    print("amount", expense.grossAmount);
    print("vat", expense.expenseVatRate);
}

void printPage2State() {
    print("page", entry.page);
    print("counter", entry.fieldCounter);
    print("lines", expenseLinesInUse(currentReport));
    print("failed", entry.lastEnterFailed);
}

// Receipt numbers on: "(1)" stands in the text field and is kept with the text;
// Enter on the untouched "(2)" ends the list after line 1.
TEST(Page2, ReceiptNumbersAndTheEndOfTheList) {
    ScratchDir dir;
    writeDataFiles(dir, {.receiptNumbers = 1});
    const auto result = runScreen(dir, "{Snap}Taxi{Enter}23,50{Enter}{Enter}{Snap}{Enter}", [] {
        domesticTwoDayTrip();
        enterPage2(35);
        walkPage2(10);
        printLine(0);
        printLine(1);
        printPage2State();
    });
    ASSERT_EQ(result.snapshots.size(), 2u);
    testing_support::expectGolden("entry/page2_first_field.txt", screenWithColours(result.snapshots[0]));
    testing_support::expectGolden("entry/page2_receipt_numbers.txt", screenWithColours(result.snapshots[1]));
    EXPECT_EQ(printed(result),
              "text=[Taxi                       (1)]\namount=[23.5]\nvat=[15]\n"
              "text=[                              ]\namount=[        ]\nvat=[      ]\n"
              "page=[2]\ncounter=[95]\nlines=[1]\nfailed=[0]\n");
    EXPECT_EQ(row(result.finalScreen, 3), std::string(80, ' '));
}

// Receipt number positions, and none in edit mode (a stored text has its own).
TEST(Page2, ReceiptNumberPositions) {
    struct Case {
        int line;
        int editMode;
        const char* expected;  // columns 28 to 31
    };
    const Case cases[] = {{0, 0, " (1)"}, {8, 0, " (9)"}, {9, 0, "(10)"}, {19, 0, "(20)"}, {0, 1, "    "}};
    for (const Case& c : cases) {
        ScratchDir dir;
        writeDataFiles(dir, {.receiptNumbers = 1});
        const auto result = runScreen(dir, "", [&] {
            domesticTwoDayTrip();
            messageState.editModeIndicator = std::int16_t(c.editMode);
            enterPage2(35 + 3 * c.line);
            walkPage2(1);
        });
        SCOPED_TRACE(c.line);
        EXPECT_EQ(cells(result.finalScreen, c.line + 2, 28, 4), c.expected);
    }
}

// Overnight costs are refused beside the overnight allowance and on a one-day or
// same-day trip; otherwise the text is taken.
TEST(Page2, OvernightCostsRefused) {
    struct Case {
        const char* overnightAllowance;
        const char* oneDayTrip;
        int sameDay;  // back on the day of departure
        const char* typed;
        const char* firstLine;  // row 21 from column 37, "" when accepted
        const char* secondLine;
    };
    const Case cases[] = {
        {"j", "n", 0, "Hotel Adler", "Übernachtungskosten und -pauschale", "sind nicht gleichzeitig möglich"},
        {"j", "n", 0, "zwei Übernachtungen", "Übernachtungskosten und -pauschale", "sind nicht gleichzeitig möglich"},
        {"n", "j", 0, "hotel", "Übernachtungskosten sind bei einer", "eintägigen Reise nicht möglich"},
        {"n", "n", 1, "übernachtet", "Übernachtungskosten sind bei einer", "eintägigen Reise nicht möglich"},
        {"n", "n", 0, "Hotel Adler", "", ""},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        writeDataFiles(dir, {});
        const auto result = runScreen(dir, std::string(c.typed) + "{Enter}", [&] {
            domesticTwoDayTrip();
            exact(currentReport.overnightAllowance, c.overnightAllowance);
            exact(currentReport.oneDayTrip, c.oneDayTrip);
            if (c.sameDay) exact(currentReport.returnDate, "02.05.");
            enterPage2(35);
            walkPage2(1);
            printPage2State();
        });
        SCOPED_TRACE(c.typed);
        const bool refused = *c.firstLine != '\0';
        const std::string state = printed(result);
        EXPECT_NE(state.find(refused ? "counter=[35]" : "counter=[36]"), std::string::npos) << state;
        EXPECT_NE(state.find(refused ? "lines=[0]" : "lines=[1]"), std::string::npos) << state;
        if (!refused) continue;
        EXPECT_NE(state.find("failed=[1]"), std::string::npos) << state;
        EXPECT_EQ(cellsUnder(result.finalScreen, 21, 37, c.firstLine), c.firstLine);
        EXPECT_EQ(cellsUnder(result.finalScreen, 22, 37, c.secondLine), c.secondLine);
        EXPECT_TRUE(hasEvent(result, "tone 440 40"));
        if (c.typed == cases[0].typed)
            testing_support::expectGolden("entry/page2_hotel_refused.txt", screenWithColours(result.finalScreen));
    }
}

// The box goes when the next input of the field ends; the corrected text is taken.
TEST(Page2, RefusalBoxRemovedByTheNextInput) {
    ScratchDir dir;
    writeDataFiles(dir, {});
    const auto result = runScreen(dir, "Hotel Adler{Enter}{F2}Taxi{Enter}", [] {
        domesticTwoDayTrip();
        exact(currentReport.overnightAllowance, "j");
        enterPage2(35);
        walkPage2(2);
        printLine(0);
        printPage2State();
    });
    for (int r = 20; r <= 24; ++r) EXPECT_EQ(cells(result.finalScreen, r, 34, 46), std::string(46, ' '));
    EXPECT_NE(printed(result).find("text=[Taxi   "), std::string::npos);
    EXPECT_NE(printed(result).find("counter=[36]"), std::string::npos);
}

// Amounts up to 9999.99 DM, negative ones too, stored with at most 7 digits;
// VAT rates below 50 %, stored with at most 6. Both shown with two decimals; a
// refused value leaves the stored one as it was.
TEST(Page2, AmountAndVatRateChecks) {
    struct Case {
        int field;           // 36 amount, 37 VAT rate of line 1
        const char* typed;
        const char* stored;  // "" when refused
        const char* shown;   // the field afterwards, or the message at the bottom
    };
    const Case cases[] = {
        {36, "9999.99", "9999.99", "9999.99 "},
        {36, "10000", "", "Nur Ausgaben kleiner als 9999.99 DM möglich"},
        {36, "-25,50", "-25.5", "-25.50  "},
        {36, "", "0", "0.00    "},
        {36, "-123456", "-123456", "-123456 "},
        {36, "12a", "", "Nur Dezimalzahl, auch negative, möglich"},
        {37, "49,99", "49.99", "49.99 "},
        {37, "50", "", "Nur Mw.-Steuersätze kleiner als 50% möglich"},
        {37, "-7", "", "Nur positive Dezimalzahl möglich"},
        {37, "7", "7", "7.00  "},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        writeDataFiles(dir, {});
        // F2 first: the VAT rate field offers the default rate.
        const auto result = runScreen(dir, "{F2}" + std::string(c.typed) + "{Enter}", [&] {
            domesticTwoDayTrip();
            setExpense(0, "Messegebühr", "77", "16");
            enterPage2(c.field);
            walkPage2(1);
            const ExpenseRow& expense = currentReport.expenses[0];
            print("stored", c.field == 36 ? expense.grossAmount : expense.expenseVatRate);
            print("counter", entry.fieldCounter);
            print("failed", entry.lastEnterFailed);
        });
        SCOPED_TRACE(c.typed);
        const bool refused = *c.stored == '\0';
        const std::string kept = c.field == 36 ? "77" : "16";
        const std::string expected = "stored=[" + (refused ? kept : std::string(c.stored)) + "]\ncounter=[" +
                                     std::to_string(c.field + (refused ? 0 : 1)) + "]\nfailed=[" +
                                     (refused ? "1" : "0") + "]\n";
        EXPECT_EQ(printed(result), expected);
        if (refused)
            EXPECT_EQ(cellsUnder(result.finalScreen, 22, 7, c.shown), c.shown);
        else
            EXPECT_EQ(cellsUnder(result.finalScreen, 2, c.field == 36 ? 34 : 74, c.shown), c.shown);
    }
}

TEST(Page2, AmountTooLargeMessage) {
    ScratchDir dir;
    writeDataFiles(dir, {});
    const auto result = runScreen(dir, "10000{Enter}", [] {
        domesticTwoDayTrip();
        enterPage2(36);
        walkPage2(1);
    });
    testing_support::expectGolden("entry/page2_amount_refused.txt", screenWithColours(result.finalScreen));
}

// A trip in "Inland" only: no hint and no rate entry on Tab, the VAT rate field
// offers the default rate, which Enter takes.
TEST(Page2, DomesticTripDefaultVatRateAndNoTab) {
    ScratchDir dir;
    writeDataFiles(dir, {});
    const auto result = runScreen(dir, "{Tab}12{Enter}{Snap}{Enter}", [] {
        domesticTwoDayTrip();
        setExpense(0, "Parkhaus", "        ", "      ");
        enterPage2(36);
        walkPage2(3);
        printLine(0);
        printPage2State();
    });
    ASSERT_EQ(result.snapshots.size(), 1u);
    const auto& atVatRate = result.snapshots[0];
    EXPECT_EQ(row(atVatRate, 22), std::string(80, ' '));
    EXPECT_EQ(row(atVatRate, 23), std::string(80, ' '));
    EXPECT_EQ(cells(atVatRate, 2, 74, 6), "15    ");
    EXPECT_NE(printed(result).find("amount=[12]\nvat=[15]"), std::string::npos) << printed(result);
    EXPECT_NE(printed(result).find("counter=[38]"), std::string::npos);
}

// F3 brings the line of the last saved report; Enter checks it as typed.
TEST(Page2, RecallOfTheLastReport) {
    ScratchDir dir;
    writeDataFiles(dir, {});
    const auto result = runScreen(dir, "{F3}{Enter}{F3}{Enter}{F3}{Enter}", [] {
        domesticTwoDayTrip();
        typed(lastInputs.expenses[0].expenseText, "Bahnfahrt");
        exact(lastInputs.expenses[0].grossAmount, "89.5");
        exact(lastInputs.expenses[0].expenseVatRate, "7");
        enterPage2(35);
        walkPage2(6);
        printLine(0);
        print("counter", entry.fieldCounter);
    });
    EXPECT_EQ(printed(result),
              "text=[Bahnfahrt                     ]\namount=[89.5]\nvat=[7]\ncounter=[38]\n");
}

// Cursor up goes back one field, and from the first text back to page 1.
TEST(Page2, CursorUp) {
    ScratchDir dir;
    writeDataFiles(dir, {});
    const auto result = runScreen(dir, "{Up}{Snap}{Up}", [] {
        domesticTwoDayTrip();
        enterPage2(36);
        walkPage2(5);
        print("page", entry.page);
        print("stored", entry.showStored);
        print("counter", entry.fieldCounter);
    });
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(cells(result.snapshots[0], 23, 2, 32), "Mit CURSOR AUF zurück zu Seite 1");
    EXPECT_EQ(printed(result), "page=[1]\nstored=[1]\ncounter=[35]\n");
    EXPECT_EQ(row(result.finalScreen, 23), std::string(80, ' '));
}

// The stored lines of an edited report.
TEST(Page2, StoredExpenses) {
    ScratchDir dir;
    writeDataFiles(dir, {});
    const auto result = runScreen(dir, "", [] {
        domesticTwoDayTrip();
        setExpense(0, "Bahnfahrt (1)", "89.5", "7");
        setExpense(1, "Taxi (2)", "23.5", "15");
        enterPage2(35);
        showStoredExpenses();
    });
    testing_support::expectGolden("entry/page2_stored.txt", screenWithColours(result.finalScreen));
}

}  // namespace
