// Page 2 on a foreign trip: the exchange rate set with Tab, amounts converted with
// it, the recall of the last rate and the way back to DM.
#include <gtest/gtest.h>

#include "tests/entry/page2_fixture.h"

using namespace entry_fixture;

namespace {

void enterForeignPage2(int field) {
    tripIntoFrance();
    entry.page = 2;
    drawPage2();
    computeForeignTrip();
    entry.fieldCounter = field;
}

void printRates() {
    print("rate", entry.exchangeRate);
    print("lastRate", entry.lastExchangeRate);
    print("amount", currentReport.expenses[0].grossAmount);
    print("counter", entry.fieldCounter);
    print("failed", entry.lastEnterFailed);
}

// A rate of 1.5 and a typed 100 store 150 DM.
TEST(Page2Exchange, RateEntryConvertsTheAmount) {
    ScratchDir dir;
    writeDataFiles(dir, {});
    const auto result = runScreen(dir, "{Snap}{Tab}{Snap}1,5{Enter}{Snap}100{Enter}", [] {
        enterForeignPage2(36);
        walkPage2(2);
        printRates();
    });
    ASSERT_EQ(result.snapshots.size(), 3u);
    EXPECT_EQ(cells(result.snapshots[0], 23, 2, 35), "Zur Eingabe Umrechnungskurs mit TAB");
    EXPECT_EQ(row(result.snapshots[0], 22), std::string(80, ' '));
    testing_support::expectGolden("entry/page2_rate_entry.txt", screenWithColours(result.snapshots[1]));
    testing_support::expectGolden("entry/page2_foreign_currency.txt", screenWithColours(result.snapshots[2]));
    EXPECT_EQ(printed(result), "rate=[1.5]\nlastRate=[1.5]\namount=[150]\ncounter=[37]\nfailed=[0]\n");
    EXPECT_EQ(cells(result.finalScreen, 2, 34, 21), "150.00               ");
    EXPECT_EQ(row(result.finalScreen, 22), std::string(80, ' '));
}

// F3 offers the last rate other than 1; a rate of 0 means DM again, and the rate
// line and "Fremdwährung" go.
TEST(Page2Exchange, LastRateRecalledAndBackToDm) {
    ScratchDir dir;
    writeDataFiles(dir, {});
    const auto result = runScreen(dir, "{Tab}{Snap}{F3}{Enter}{Snap}{Tab}{F2}0{Enter}", [] {
        enterForeignPage2(36);
        exact(entry.lastExchangeRate, "2.5");
        walkPage2(2);
        printRates();
    });
    ASSERT_EQ(result.snapshots.size(), 2u);
    EXPECT_EQ(cells(result.snapshots[0], 23, 2, 22), "F3 holt letzte Eingabe");
    EXPECT_EQ(cells(result.snapshots[1], 2, 43, 12), "Fremdwährung");
    EXPECT_EQ(cells(result.snapshots[1], 22, 2, 39), "Umrechnungskurs Fremdwährung in DM: 2.5");
    EXPECT_EQ(printed(result), "rate=[1]\nlastRate=[2.5]\namount=[        ]\ncounter=[36]\nfailed=[0]\n");
    EXPECT_EQ(cells(result.finalScreen, 2, 42, 14), std::string(14, ' '));
    EXPECT_EQ(row(result.finalScreen, 22), std::string(80, ' '));
    EXPECT_EQ(row(result.finalScreen, 23), std::string(80, ' '));
}

// A rate that is not a positive number is refused at the top and edited again.
TEST(Page2Exchange, RateRefused) {
    ScratchDir dir;
    writeDataFiles(dir, {});
    const auto result = runScreen(dir, "{Tab}-2{Enter}{Snap}{F2}2{Enter}", [] {
        enterForeignPage2(36);
        walkPage2(1);
        printRates();
    });
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(cells(result.snapshots[0], 3, 7, 32), "Nur positive Dezimalzahl möglich");
    EXPECT_EQ(printed(result), "rate=[2]\nlastRate=[2]\namount=[        ]\ncounter=[36]\nfailed=[0]\n");
}

// While the message of a refused amount covers rows 21 to 23, neither the hint
// nor the rate line is written over it.
TEST(Page2Exchange, NoHintOverTheMessageOfARefusedAmount) {
    ScratchDir dir;
    writeDataFiles(dir, {});
    const auto result = runScreen(dir, "10000{Enter}", [] {
        enterForeignPage2(36);
        exact(entry.exchangeRate, "1.5");
        walkPage2(2);
    });
    EXPECT_EQ(cells(result.finalScreen, 23, 0, 5), "     ");
    EXPECT_EQ(cells(result.finalScreen, 22, 7, 43), "Nur Ausgaben kleiner als 9999.99 DM möglich");
    EXPECT_EQ(cells(result.finalScreen, 2, 43, 12), std::string(12, ' '));
}

// Tab after a refused amount: its message has gone with the input, so the rate
// entry has its line; the accepted rate brings the hint and "Fremdwährung" back.
TEST(Page2Exchange, RateLineAfterARefusedAmount) {
    ScratchDir dir;
    writeDataFiles(dir, {});
    const auto result = runScreen(dir, "10000{Enter}{Tab}{Snap}{F2}2{Enter}{Snap}", [] {
        enterForeignPage2(36);
        walkPage2(3);
    });
    ASSERT_EQ(result.snapshots.size(), 2u);
    EXPECT_EQ(cells(result.snapshots[0], 22, 0, 40), "  Umrechnungskurs Fremdwährung in DM: 1 ");
    EXPECT_EQ(cells(result.snapshots[0], 21, 5, 10), std::string(10, ' '));
    EXPECT_EQ(cells(result.snapshots[1], 22, 2, 37), "Umrechnungskurs Fremdwährung in DM: 2");
    EXPECT_EQ(cells(result.snapshots[1], 23, 2, 35), "Zur Eingabe Umrechnungskurs mit TAB");
    EXPECT_EQ(cells(result.snapshots[1], 2, 43, 12), "Fremdwährung");
}

// Help pages: 496 in the rate field, the shared amount page 436 on line 2.
TEST(Page2Exchange, HelpPages) {
    struct Case {
        int field;
        const char* keys;
        const char* text;
    };
    const Case cases[] = {
        {36, "{Tab}{F1}{Snap}{Space}{Enter}", "Hilfe zum Umrechnungskurs"},
        {39, "{F1}{Snap}{Space}", "Hilfe zum Betrag"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        writeDataFiles(dir, {});
        const auto result = runScreen(dir, c.keys, [&] {
            enterForeignPage2(c.field);
            walkPage2(1);
        });
        SCOPED_TRACE(c.text);
        ASSERT_EQ(result.snapshots.size(), 1u);
        EXPECT_EQ(cellsUnder(result.snapshots[0], 4, 4, c.text), c.text);
        EXPECT_EQ(row(result.finalScreen, 4).substr(0, 30), std::string(30, ' '));
    }
}

// On a foreign trip the VAT rate field is not pre-filled.
TEST(Page2Exchange, NoDefaultVatRateAbroad) {
    ScratchDir dir;
    writeDataFiles(dir, {});
    const auto result = runScreen(dir, "", [] {
        enterForeignPage2(37);
        walkPage2(1);
    });
    EXPECT_EQ(cells(result.finalScreen, 2, 74, 6), "      ");
}

}  // namespace
