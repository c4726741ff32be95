// Help pages of quib.hlf and the text viewer.
#include <gtest/gtest.h>

#include "ui/help.h"
#include "core/settings.h"
#include "tests/support/screen_fixture.h"
#include "tests/ui/screen_start.h"
#include "ui/screen.h"

using namespace screen_fixture;
namespace headless = platform::headless;

namespace {

// A page starts after a line with its number and "quib." and ends at a line with "¿". The texts
// before the first page and between pages belong to none and must not appear. The last page lacks
// its end line on purpose: it runs to the end of the file.
const char* const helpFile =
    "Text vor der ersten Seite\n"
    "201quib.\n"
    "Neue Reiseabrechnung eingeben:\n"
    "Alle Angaben einer Reise werden der Reihe nach\n"
    "abgefragt.\n"
    "¿\n"
    "zwischen den Seiten\n"
    "425quib.\n"
    "Land der Reise.\n"
    "¿\n"
    "435quib.\n"
    "Weitere Ausgabe.\n"
    "¿\n"
    "495quib.\n"
    "Umrechnungskurs.\n"
    "¿\n"
    "208quib.\n"
    "Seite ohne Endezeile\n";

void drawBackground() {
    startScreen();
    putText(1, 31, "A u s w a h l"_cp, titleAttr);
    // The dots make any cell that a closed window fails to restore visible in the comparison.
    for (int row = 2; row <= 22; ++row) putText(row, 0, std::string(80, '.'), textAttr);
}

}  // namespace

TEST(RemapHelpNumber, RepeatedFieldsShareOnePage) {
    // Numbers of repeated fields lead to the page of the first such field: 427, 431 and 433 to
    // 425. Numbers without a shared page, such as 422 or 201, come back unchanged.
    const std::pair<int, int> cases[] = {
        {416, 414}, {418, 414}, {420, 414}, {417, 415}, {419, 415}, {421, 415}, {422, 422},
        {427, 425}, {431, 425}, {433, 425}, {428, 426}, {434, 426}, {435, 435}, {438, 435},
        {441, 435}, {444, 435}, {492, 435}, {439, 436}, {493, 436}, {440, 437}, {494, 437},
        {495, 495}, {496, 496}, {201, 201}, {414, 414}, {425, 425}};
    for (const auto& [number, page] : cases) EXPECT_EQ(remapHelpNumber(number), page) << number;
}

TEST(HelpPage, ThreeLinesGiveAWindowOnRows3To7UntilSpace) {
    ScratchDir dir;
    writeStartupFiles(dir);
    dir.write("quib.hlf", toCp437(helpFile));
    // The "a" ends the first getKey, so snapshot 0 shows the bare background. Enter and F1 must
    // leave the window open for snapshot 2, Space closes it, and the last getKey keeps the run
    // going for snapshot 3.
    const auto result = runIn(dir, "{Snap}a{Snap}{Enter}{F1}{Snap}{Space}{Snap}x", [] {
        drawBackground();
        getKey();
        showHelpPage(201);
        getKey();
    });
    ASSERT_EQ(result.snapshots.size(), 4u);
    expectScreen("help_page", result.snapshots[1].cells);
    EXPECT_TRUE(result.snapshots[1].cells == result.snapshots[2].cells);  // other keys leave it open
    EXPECT_TRUE(result.snapshots[3].cells == result.snapshots[0].cells);
}

TEST(HelpPage, RemappedNumbersAndAPageWithoutEndLine) {
    // 431 and 444 are found through remapHelpNumber, on pages 425 and 435.
    const std::pair<int, const char*> cases[] = {
        {431, "Land der Reise."}, {444, "Weitere Ausgabe."}, {495, "Umrechnungskurs."},
        {208, "Seite ohne Endezeile"}};
    for (const auto& [number, text] : cases) {
        ScratchDir dir;
        writeStartupFiles(dir);
        dir.write("quib.hlf", toCp437(helpFile));
        const auto result = runIn(dir, "{Snap}{Esc}", [number] {
            drawBackground();
            showHelpPage(number);
        });
        ASSERT_EQ(result.snapshots.size(), 1u) << number;
        EXPECT_NE(headless::rowText(result.snapshots[0].cells, 4).find(std::string("║ ") + text), std::string::npos);
        // The closing line follows the text directly: one text line in row 4 puts it in row 5,
        // three lines put it in row 7.
        EXPECT_NE(headless::rowText(result.snapshots[0].cells, 5).find(" Zurück mit Leertaste "), std::string::npos);
    }
}

TEST(HelpPage, MissingPageOrFileShowsNothing) {
    // Page 302 is absent from the help file, so both rounds must end alike: findHelpPage gives 1
    // and the screen stays as it was.
    for (bool withFile : {true, false}) {
        ScratchDir dir;
        writeStartupFiles(dir);
        if (withFile) dir.write("quib.hlf", toCp437(helpFile));
        const auto result = runIn(dir, "{Snap}x", [] {
            drawBackground();
            getKey();
            showHelpPage(302);
            say(std::to_string(findHelpPage("302quib.")));
            getKey();
        });
        ASSERT_EQ(result.snapshots.size(), 1u);
        EXPECT_TRUE(result.finalScreen.cells == result.snapshots[0].cells);
        EXPECT_EQ(said(result), std::vector<std::string>{"1"});
    }
}

TEST(HelpPage, KeepsAFileTheScreenHasOpenInSlotZero) {
    ScratchDir dir;
    writeStartupFiles(dir);
    dir.write("quib.hlf", toCp437(helpFile));
    dir.write("quib.lnd", "Belgien^Inland^");
    const auto result = runIn(dir, "{Esc}", [] {
        drawBackground();
        // The data file occupies slot 0 while help is shown. The first readField consumes
        // "Belgien"; reading "Inland" afterwards shows that the file is still open and its
        // position unchanged.
        openDataFile("lnd", "r", OnFailure::reportIt, 0);
        char field[21];
        readField(field);
        showHelpPage(201);
        readField(field);
        say(field);
    });
    EXPECT_EQ(said(result), std::vector<std::string>{"Inland"});
}
