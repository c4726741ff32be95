// The two dialogs of the settings editor: the printer codes and the left margin,
// their refusals, the confirming question and what they store.
#include <gtest/gtest.h>

#include "tests/utilities/quibdip_fixture.h"

using namespace quibdip_fixture;

namespace {

// Each Down moves the bar one item from item 1, so seven reach item 8, the printer codes (screen
// row 11), and the eighth reaches item 9, the margin (row 12). An item added above them shifts
// both paths and the rows tested below.
const std::string toPrinterCodes = "{Down}{Down}{Down}{Down}{Down}{Down}{Down}";
const std::string toMargin = toPrinterCodes + "{Down}";
// Printer codes off and the margin off, so that Enter switches them on.
constexpr std::string_view bothOff = "0 1 1 1 0 1 0 0 0 0 1 1 0 1 1 ^27 69 ^27 70 ^15 ^18 ^5^LPT1^15¡";

const std::string codesMessage = "Nur bis zu 3-stellige Zahlen, getrennt durch \" \", möglich";
const std::string marginMessage = "Rand nur zwischen 1 und 15 möglich";

// The golden screen compares text and colours of the whole screen, so it depends on the codes in
// bothOff and on the colour set of the fixture.
TEST(PrinterCodeDialog, OpensWithTheStoredCodes) {
    ScratchDir dir;
    writeDataFiles(dir, bothOff);
    const auto result = runJob(dir, "3", toPrinterCodes + "{Enter}{Snap}");
    ASSERT_EQ(result.snapshots.size(), 1u);
    expectScreen("printer_codes_dialog", result.snapshots[0]);
}

// Switching the setting off opens nothing.
TEST(PrinterCodeDialog, SwitchingOffOpensNothing) {
    // Needs the default settings, where the ninth number is 1: Enter then turns the margin off.
    // With bothOff it would open the dialog.
    ScratchDir dir;
    writeDataFiles(dir);
    const auto result = runJob(dir, "3", toMargin + "{Enter}{Snap}");
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(cells(result.snapshots[0], 12, 56, 4), "nein");
    EXPECT_FALSE(screenShows(result.snapshots[0], "Linker Rand bei Druck:"));
}

TEST(PrinterCodeDialog, RefusesWhatIsNotThreeDigitNumbers) {
    // A fourth digit after a valid number, a comma as separator, a letter, and a fourth digit in
    // the only number.
    for (const char* typed : {"27 1234", "27,15", "27 x", "1000"}) {
        ScratchDir dir;
        writeDataFiles(dir, bothOff);
        const auto result = runJob(dir, "3", toPrinterCodes + "{Enter}{F2}" + typed + "{Enter}{Snap}");
        ASSERT_EQ(result.snapshots.size(), 1u) << typed;
        // The message has one umlaut, two bytes in UTF-8 but one cell on the screen, hence one
        // less than its size.
        EXPECT_EQ(cells(result.snapshots[0], 22, 7, int(codesMessage.size()) - 1), codesMessage) << typed;
        EXPECT_EQ(result.snapshots[0].cursorRow, 7) << typed << ": the first field is edited again";
        EXPECT_TRUE(hasEvent(result, "tone 440 40"));
    }
}

// Runs of blanks become one, blanks at the end go; "n" starts at the first field
// again; "j" puts the list back, and F4 writes the codes.
TEST(PrinterCodeDialog, StoresNormalisedCodesAfterJ) {
    ScratchDir dir;
    writeDataFiles(dir, bothOff);
    // F2 empties a field before typing; F2 and Enter alone leave the second code empty.
    const std::string fourFields = "{F2}27   15{Enter}{F2}{Enter}{F2}  1   2   3 {Enter}{F2}255{Enter}";
    // After "n" two Enters lead to the third field and two cursor ups back to the first, so four
    // Enters are needed again before "j" can answer the question.
    const auto result = runJob(dir, "3", toPrinterCodes + "{Snap}{Enter}" + fourFields + "{Snap}n{Snap}" +
                                             "{Enter}{Enter}{Up}{Up}{Snap}{Enter}{Enter}{Enter}{Enter}j{Snap}{F4}x");
    ASSERT_EQ(result.snapshots.size(), 5u);
    EXPECT_EQ(cells(result.snapshots[1], 11, 3, 23), "Eingaben richtig? (j/n)");
    EXPECT_EQ(cells(result.snapshots[1], 7, 34, 10), "27 15     ");
    EXPECT_EQ(cells(result.snapshots[1], 9, 34, 10), "1 2 3     ");
    EXPECT_EQ(result.snapshots[2].cursorRow, 7) << "n: the first field again";
    // The question is wiped from its row when editing starts again.
    EXPECT_EQ(cells(result.snapshots[2], 11, 3, 23), std::string(23, ' '));
    EXPECT_EQ(result.snapshots[3].cursorRow, 7) << "cursor up stops at the first field";
    EXPECT_EQ(cells(result.snapshots[4], 11, 9, 18), "Druckereinstellung") << "the list is back";
    EXPECT_EQ(cells(result.snapshots[4], 11, 56, 4), "ja  ");
    // The eighth number turns from 0 to 1, the emptied second code stays as "^^", and the margin
    // keeps its 0 and its text 5.
    EXPECT_EQ(toUtf8(dir.read("quib.cfg")), "0 1 1 1 0 1 0 1 0 0 1 1 0 1 1 ^27 15^^1 2 3^255^5^LPT1^15¡");
}

TEST(PrinterCodeDialog, F1ShowsPage108) {
    ScratchDir dir;
    writeDataFiles(dir, bothOff);
    dir.write("quib.hlf", toCp437("108quib.\r\nSteuerzeichen\r\n¿\r\n"));
    const auto result = runJob(dir, "3", toPrinterCodes + "{Enter}{F1}{Snap}");
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(cells(result.snapshots[0], 4, 4, 13), "Steuerzeichen");
}

TEST(MarginDialog, RefusesMarginsOutsideOneToFifteen) {
    struct Case {
        const char* typed;
        std::string message;
    };
    // An empty field counts as out of range, while "-1" is refused as no positive whole number,
    // not as too small.
    const Case cases[] = {{"0", marginMessage}, {"16", marginMessage}, {"", marginMessage},
                          {"x", "Nur positive ganze Zahl möglich"}, {"-1", "Nur positive ganze Zahl möglich"}};
    for (const Case& c : cases) {
        ScratchDir dir;
        writeDataFiles(dir, bothOff);
        const auto result = runJob(dir, "3", toMargin + "{Enter}{F2}" + c.typed + "{Enter}{Snap}");
        ASSERT_EQ(result.snapshots.size(), 1u) << c.typed;
        // Code page 437 has one byte for each cell, so the converted length fits either message.
        EXPECT_EQ(testing_support::textAt(result.snapshots[0].cells, 22, 7, int(toCp437(c.message).size())),
                  c.message)
            << c.typed;
        EXPECT_EQ(result.snapshots[0].cursorRow, 7) << c.typed;
    }
}

TEST(MarginDialog, FifteenIsStoredAfterJ) {
    ScratchDir dir;
    writeDataFiles(dir, bothOff);
    // The first "15" is answered with "n" and typed anew; only the second, confirmed with "j",
    // reaches the list and F4.
    const auto result = runJob(dir, "3", toMargin + "{Enter}{Snap}{F2}15{Enter}{Snap}n{F2}15{Enter}j{Snap}{F4}x");
    ASSERT_EQ(result.snapshots.size(), 3u);
    expectScreen("margin_dialog", result.snapshots[0]);
    EXPECT_EQ(cells(result.snapshots[1], 8, 3, 23), "Eingaben richtig? (j/n)");
    EXPECT_EQ(colourCells(result.snapshots[1], 7, 26, 2), "II");
    EXPECT_EQ(cells(result.snapshots[2], 12, 56, 4), "ja  ");
    // The ninth number is now 1 and the margin text went from 5 to 15; the 15 at the end is the
    // VAT rate, which stood there before.
    EXPECT_EQ(toUtf8(dir.read("quib.cfg")), "0 1 1 1 0 1 0 0 1 0 1 1 0 1 1 ^27 69 ^27 70 ^15 ^18 ^15^LPT1^15¡");
}

}  // namespace
