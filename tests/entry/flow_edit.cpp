// Edit mode: quibmnp started with "1" edits the report that quibdrp handed over in
// quib.ueb, puts it back into the annual file when saved or given up, offers to
// print it and starts quibdrp again.
#include <gtest/gtest.h>

#include "tests/entry/quibmnp_fixture.h"

using namespace quibmnp_fixture;

namespace {

// Enter through the stored page 1, the destination changed to Hamburg; "j" on the
// summary, Enter on the empty first expense, "j" on the totals.
const std::string editKeys = "{Enter}{Enter}{Enter}{Enter}{F2}Hamburg{Enter}{Enter}{Enter}{Enter}{Enter}"
                             "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}j{Enter}j";

void writeHandover(const ScratchDir& dir) { dir.write("quib.ueb", domesticTripRecord("Hannover", true)); }

TEST(EditMode, Page1WithTheStoredValues) {
    ScratchDir dir;
    writeDataFiles(dir);
    writeHandover(dir);
    const auto result = runProgram(optionsFor(dir, "{Snap}"), "1");
    ASSERT_EQ(result.snapshots.size(), 1u);
    testing_support::expectGolden("entry/flow_edit_page1.txt", screenWithColours(result.snapshots[0]));
}

// Esc and "j" on page 1: the unchanged report goes back into its annual file.
TEST(EditMode, AbortPutsTheReportBack) {
    ScratchDir dir;
    writeDataFiles(dir);
    writeHandover(dir);
    const auto result = runProgram(optionsFor(dir, "{Enter}{Enter}{Esc}j{Snap}x"), "1");
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(cells(result.snapshots[0], 8, 25, 20), "Programm abgebrochen");
    EXPECT_EQ(dir.read("quib.96"), domesticTripRecord("Hannover"));
    EXPECT_EQ(result.events.back(), "exec quibmnp");
}

TEST(EditMode, SavedChangeAndBackToQuibdrp) {
    ScratchDir dir;
    writeDataFiles(dir);
    writeHandover(dir);
    const auto result = runProgram(optionsFor(dir, editKeys + "{Snap}n"), "1");
    ASSERT_EQ(result.snapshots.size(), 1u);
    testing_support::expectGolden("entry/flow_edit_print_question.txt", screenWithColours(result.snapshots[0]));
    EXPECT_EQ(result.snapshots[0].cursorColumn, 43);
    EXPECT_EQ(dir.read("quib.96"), domesticTripRecord("Hamburg"));
    EXPECT_FALSE(dir.exists("quib.zwi"));
    EXPECT_FALSE(dir.exists("lpt1.prn"));
    EXPECT_EQ(result.events.back(), "exec quibdrp");
}

TEST(EditMode, PrintQuestionJPrints) {
    ScratchDir dir;
    writeDataFiles(dir);
    writeHandover(dir);
    const auto result = runProgram(optionsFor(dir, editKeys + "j"), "1");
    EXPECT_EQ(result.events.back(), "exec quibdrp");
    EXPECT_EQ(cells(result.finalScreen, 17, 12, 24), "Abrechnung wird gedruckt");
    EXPECT_EQ(cells(result.finalScreen, 18, 16, 12), "Bitte warten");
    EXPECT_NE(dir.read("lpt1.prn").find("Hamburg"), std::string::npos);
}

// Once the changed report is saved, giving up at the print question must not put
// the unchanged one back beside it.
TEST(EditMode, AbortAfterSavingKeepsOneRecord) {
    ScratchDir dir;
    writeDataFiles(dir);
    writeHandover(dir);
    const auto result = runProgram(optionsFor(dir, editKeys + "{Esc}j{Snap}x"), "1");
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(cells(result.snapshots[0], 8, 25, 20), "Programm abgebrochen");
    EXPECT_EQ(dir.read("quib.96"), domesticTripRecord("Hamburg"));
}

// quibdrp cannot be started: the main menu follows with item 1.
TEST(EditMode, FailedStartOfQuibdrpShowsTheMenu) {
    ScratchDir dir;
    writeDataFiles(dir);
    writeHandover(dir);
    headless::Options options = optionsFor(dir, editKeys + "n{Snap}");
    options.execSucceeds = false;
    const auto result = runProgram(options, "1");
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(row(result.snapshots[0], 1).substr(31, 13), "A u s w a h l");
    EXPECT_EQ(colourCells(result.snapshots[0], 8, 23, 31), std::string(31, 'I'));
    EXPECT_TRUE(hasEvent(result, "exec quibdrp"));
}

// With "Sofortiger Einzeldruck" on and quibdrp not to be started, a report printed
// at the print question is not printed a second time; one not printed there is.
TEST(EditMode, FailedStartWithImmediatePrintPrintsOnce) {
    for (const char answer : {'j', 'n'}) {
        ScratchDir dir;
        Flags flags;
        flags.immediatePrint = 1;
        writeDataFiles(dir, flags);
        writeHandover(dir);
        headless::Options options = optionsFor(dir, editKeys + answer + "{Snap}");
        options.execSucceeds = false;
        const auto result = runProgram(options, "1");
        ASSERT_EQ(result.snapshots.size(), 1u) << answer;
        const std::string printout = dir.read("lpt1.prn");
        const std::size_t first = printout.find("Hamburg");
        ASSERT_NE(first, std::string::npos) << answer;
        EXPECT_EQ(printout.find("Hamburg", first + 1), std::string::npos) << answer;
    }
}

TEST(EditMode, MissingHandoverIsFatal) {
    ScratchDir dir;
    writeDataFiles(dir);
    const auto result = runProgram(optionsFor(dir, "{Snap}x"), "1");
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(cells(result.snapshots[0], 11, 12, 41), "Datei quib.ueb kann nicht geöffnet werden");
    EXPECT_EQ(result.exitCode, 3);
}

}  // namespace
