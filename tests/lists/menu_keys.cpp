// The edit menu of quibdrp: its first drawing, the bar, the digits that run their
// item at once, help, the abort and the return to quibmnp.
#include <gtest/gtest.h>

#include "tests/lists/quibdrp_fixture.h"

using namespace quibdrp_fixture;

namespace {

TEST(EditMenu, FirstScreen) {
    ScratchDir dir;
    writeDataFiles(dir);
    const auto result = runProgram(optionsFor(dir, "{Snap}"));
    ASSERT_EQ(result.snapshots.size(), 1u);
    testing_support::expectGolden("lists/menu_screen.txt", screenWithColours(result.snapshots[0]));
}

// Row of the bar in each snapshot: up from item 1 reaches "0", down from there 1.
TEST(EditMenu, BarWrapsAround) {
    ScratchDir dir;
    writeDataFiles(dir);
    const auto result = runProgram(optionsFor(dir, "{Up}{Snap}{Down}{Snap}{Down}{Down}{Snap}"));
    ASSERT_EQ(result.snapshots.size(), 3u);
    const int barRows[3] = {17, 8, 10};
    for (int i = 0; i < 3; ++i)
        for (int row = 8; row <= 17; ++row)
            EXPECT_EQ(colourCells(result.snapshots[i], row, 16, 46), std::string(46, row == barRows[i] ? 'I' : 'M'))
                << "snapshot " << i << " row " << row;
}

TEST(EditMenu, ZeroWritesTheSelectionAndReturnsToItemTwo) {
    ScratchDir dir;
    writeDataFiles(dir);
    dir.write("quib.jhr", "1995^04^03.04.^" + padded("Erika Muster", 30) + "^" + padded("Vertrieb", 30) + "^");
    const auto result = runProgram(optionsFor(dir, "0"));
    EXPECT_EQ(result.events.back(), "exec quibmnp 2");
    EXPECT_EQ(dir.read("quib.jhr"),
              "1995^04^03.04.^" + padded("Erika Muster", 30) + "^" + padded("Vertrieb", 30) + "^");
}

// Enter runs the item under the bar; a failed start of quibmnp stays in the menu.
TEST(EditMenu, EnterRunsTheBarItemAndAFailedStartStays) {
    ScratchDir dir;
    writeDataFiles(dir);
    auto options = optionsFor(dir, "{Up}{Enter}{Snap}");
    options.execSucceeds = false;
    const auto result = runProgram(options);
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(dir.read("quib.jhr"), "^^^^^");
    EXPECT_EQ(colourCells(result.snapshots[0], 17, 16, 46), std::string(46, 'I'));
}

TEST(EditMenu, HelpPageOfTheItemUnderTheBar) {
    ScratchDir dir;
    writeDataFiles(dir);
    const auto result = runProgram(optionsFor(dir, "{F1}{Snap}{Esc}{Up}{F1}{Snap}"));
    ASSERT_EQ(result.snapshots.size(), 2u);
    EXPECT_NE(headless::screenText(result.snapshots[0].cells).find("Hilfe zum Ändern"), std::string::npos);
    EXPECT_NE(headless::screenText(result.snapshots[1].cells).find("Hilfe zur Rückkehr"), std::string::npos);
}

TEST(EditMenu, EscAndYesAbortsToItemTwo) {
    ScratchDir dir;
    writeDataFiles(dir);
    const auto result = runProgram(optionsFor(dir, "{Esc}j{Snap}x"));
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(cells(result.snapshots[0], 8, 25, 20), "Programm abgebrochen");
    EXPECT_EQ(result.events.back(), "exec quibmnp 2");
    // An abort does not remember the selection.
    EXPECT_FALSE(dir.exists("quib.jhr"));
}

}  // namespace
