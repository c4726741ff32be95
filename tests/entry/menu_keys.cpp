// The main menu "A u s w a h l": its screen, the highlight bar and every key of
// its table, the start argument, and starts of the other programs that fail.
#include <gtest/gtest.h>

#include "tests/entry/quibmnp_fixture.h"

using namespace quibmnp_fixture;

namespace {

// The items whose bar (31 cells from column 23 of row item + 7) is in the input
// colour, as their digits in screen order ("0" for "0 = Ende").
std::string highlightedItems(const headless::Snapshot& snapshot) {
    std::string items;
    for (int item = 1; item <= 8; ++item)
        if (colourCells(snapshot, item + 7, 23, 31) == std::string(31, 'I')) items += item == 8 ? '0' : char('0' + item);
    return items;
}

TEST(MainMenu, ScreenWithoutArgument) {
    ScratchDir dir;
    writeDataFiles(dir);
    const auto result = runProgram(optionsFor(dir, "{Snap}"), nullptr);
    ASSERT_EQ(result.snapshots.size(), 1u);
    testing_support::expectGolden("entry/menu_screen.txt", screenWithColours(result.snapshots[0]));
    EXPECT_TRUE(result.scriptExhausted);
}

struct MenuCase {
    const char* name;
    const char* argument;   // nullptr: none
    const char* keys;
    bool execSucceeds;
    const char* highlighted;  // at the {Snap}, "" when the script has none
    const char* event;        // the last event of the run, "" for none
};

const MenuCase menuCases[] = {
    {"CursorDown", nullptr, "{Down}{Snap}", true, "2", ""},
    {"CursorUpWrapsToEnd", nullptr, "{Up}{Snap}", true, "0", ""},
    {"CursorDownWrapsToFirst", "7", "{Down}{Down}{Snap}", true, "1", ""},
    {"ArgumentHighlights", "5", "{Snap}", true, "5", ""},
    {"NonNumericArgument", "x", "{Snap}", true, "1", ""},
    // No item has a number above 8: such an argument counts as none.
    {"ArgumentNineCountsAsOne", "9", "{Snap}", true, "1", ""},
    {"ArgumentTwelveCountsAsOne", "12", "{Snap}", true, "1", ""},
    {"LeadingZeroArgument", "08", "{Snap}", true, "0", ""},
    {"OtherKeysIgnored", nullptr, "89xa0{Right}{Snap}", true, "1", ""},
    {"EnterOnEndExits", nullptr, "{Up}{Enter}", true, "", "exit 0"},
    {"EnterOnItem3StartsSettings", nullptr, "{Down}{Down}{Enter}", true, "", "exec quibdip 3"},
    {"Digit2StartsListProgram", nullptr, "2", true, "", "exec quibdrp"},
    {"Digit7StartsBackup", nullptr, "7", true, "", "exec quibdip 7"},
    {"EscThenJExits", nullptr, "{Esc}j", true, "", "exit 0"},
    {"EscThenNStays", nullptr, "{Esc}n{Snap}", true, "1", ""},
    // A failed start leaves the menu as it is: the digit's bar stays lit beside
    // the current position's.
    {"FailedStartByDigit", nullptr, "4{Snap}", false, "14", "exec quibdip 4"},
    {"FailedStartByEnter", "6", "{Enter}{Snap}", false, "6", "exec quibdip 6"},
    {"FailedStartOfListProgram", "2", "{Enter}{Snap}", false, "2", "exec quibdrp"},
};

void PrintTo(const MenuCase& c, std::ostream* out) { *out << c.name; }

class MenuKeys : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuKeys, Act) {
    const MenuCase& c = GetParam();
    ScratchDir dir;
    writeDataFiles(dir);
    headless::Options options = optionsFor(dir, c.keys);
    options.execSucceeds = c.execSucceeds;
    const auto result = runProgram(options, c.argument);
    if (*c.highlighted != '\0') {
        ASSERT_EQ(result.snapshots.size(), 1u);
        EXPECT_EQ(highlightedItems(result.snapshots[0]), c.highlighted);
        EXPECT_EQ(row(result.snapshots[0], 1).substr(31, 13), "A u s w a h l");
    }
    std::string lastEvent;
    for (const std::string& event : result.events)
        if (event.rfind("tone", 0) != 0) lastEvent = event;
    EXPECT_EQ(lastEvent, c.event);
    if (std::string_view(c.event) == "exit 0") {
        EXPECT_EQ(result.exitCode, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, MenuKeys, ::testing::ValuesIn(menuCases),
                         [](const auto& test) { return std::string(test.param.name); });

// F1 on "0 = Ende" opens help page 208; space closes it and the menu is back.
TEST(MainMenu, HelpPageOfTheHighlightedItem) {
    ScratchDir dir;
    writeDataFiles(dir);
    const auto result = runProgram(optionsFor(dir, "{Up}{F1}{Snap}{Space}{Snap}"), nullptr);
    ASSERT_EQ(result.snapshots.size(), 2u);
    EXPECT_EQ(cells(result.snapshots[0], 4, 4, 13), "Hilfe zu Ende");
    EXPECT_EQ(highlightedItems(result.snapshots[1]), "0");
    EXPECT_EQ(cells(result.snapshots[1], 4, 4, 13), std::string(13, ' '));
}

}  // namespace
