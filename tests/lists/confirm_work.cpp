// The confirmation of the menu items 4 to 9: the question, "j" against any other
// answer, the printer-ready test of the printing items, and the box of the work.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/screen.h"
#include "console/system.h"
#include "tests/lists/lists_fixture.h"
#include "tests/support/screen_fixture.h"

using namespace lists_fixture;

namespace {

struct ConfirmCase {
    int choice;
    // Played after {Snap}, so the snapshot shows the question still unanswered.
    const char* keys;
    int printerStatus;
    bool confirmed;
    const char* question;  // row 5 from column 20 while asked
    // Must fill all 39 cells compared: the 38 characters of the year's text take a trailing blank.
    // Left empty for refused cases, which never read it.
    const char* running;   // row 4 of the box of the work (from column 7)
};

class ConfirmWork : public testing::TestWithParam<ConfirmCase> {};

TEST_P(ConfirmWork, AsksAndShowsTheWork) {
    const ConfirmCase& c = GetParam();
    ScratchDir dir;
    screen_fixture::writeStartupFiles(dir);
    listSettings();
    settings.colourSet = 3;
    auto options = testing_support::optionsFor(dir, std::string("{Snap}") + c.keys);
    options.printerStatus = c.printerStatus;
    const auto result = platform::headless::run(options, [&c] {
        drawProgramFrame();
        // The answer leaves the run as text, which said(result) reads back below.
        platform::writeStandardOutput(confirmListWork(c.choice) ? "run" : "no work");
    });
    // Stops the test here if no snapshot was taken, since the next check indexes the first one.
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(testing_support::textAt(result.snapshots[0].cells, 5, 20, 38), c.question);
    EXPECT_EQ(testing_support::said(result), (std::vector<std::string>{c.confirmed ? "run" : "no work"}));
    if (c.confirmed) {
        // Read from the final screen, so the box must still stand after confirmListWork has
        // returned.
        EXPECT_EQ(testing_support::textAt(result.finalScreen.cells, 4, 7, 39), c.running);
        EXPECT_EQ(testing_support::textAt(result.finalScreen.cells, 5, 18, 12), "Bitte warten");
    }
}

// {Enter} alone refuses while {Left}{Enter} confirms, so the question opens on "no". Status 0x08
// tells printing from sorting: item 9 goes through on "j" alone, but item 7 needs a further {Esc}
// at the printer test and ends as "no work" although the question was answered with "j".
INSTANTIATE_TEST_SUITE_P(
    Items, ConfirmWork,
    testing::Values(
        ConfirmCase{4, "j", 0x90, true, "Alle Abrechnungen Jahr drucken?  (j/n)", "Alle Abrechnungen Jahr werden gedruckt "},
        ConfirmCase{5, "{Left}{Enter}", 0x90, true, "Alle Abrechnungen Monat drucken? (j/n)",
                    "Alle Abrechnungen Monat werden gedruckt"},
        ConfirmCase{6, "j", 0x90, true, "Jahresliste drucken?             (j/n)", "       Jahresliste wird gedruckt       "},
        ConfirmCase{7, "j", 0x90, true, "Monatsliste drucken?             (j/n)", "       Monatsliste wird gedruckt       "},
        ConfirmCase{9, "j", 0x08, true, "Jahresdatei sortieren?           (j/n)", "       Jahresdatei wird sortiert       "},
        ConfirmCase{6, "{Enter}", 0x90, false, "Jahresliste drucken?             (j/n)", ""},
        ConfirmCase{9, "{Esc}", 0x90, false, "Jahresdatei sortieren?           (j/n)", ""},
        ConfirmCase{7, "j{Esc}", 0x08, false, "Monatsliste drucken?             (j/n)", ""}));

}  // namespace
