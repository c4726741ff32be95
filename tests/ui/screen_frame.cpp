// The program frame, windows with their shadow, save buffers, the key state, the
// clock and the error signal, on the headless console.
#include <gtest/gtest.h>

#include "core/chaining.h"
#include "core/settings.h"
#include "tests/support/screen_fixture.h"
#include "tests/ui/screen_start.h"
#include "ui/screen.h"

using namespace screen_fixture;
namespace headless = platform::headless;

// Small programs draw on the headless console and are judged by stored screens, by snapshots, by
// the lines they say or by their events. A run starts with startScreen, which reads the settings
// and draws the frame, so a test changes settings or draws its own background after that call.
// Where the final screen is compared, the program ends in getKey with an empty script, which stops
// the run with the picture still standing.
TEST(ProgramFrame, HeaderLineTitleBarAndAreasInTheirColours) {
    ScratchDir dir;
    writeStartupFiles(dir);
    const auto result = runIn(dir, "", [] {
        startScreen();
        getKey();
    });
    EXPECT_TRUE(result.scriptExhausted);
    expectScreen("screen_frame", result.finalScreen.cells);
}

TEST(DrawBox, FrameAndShadowCoverExactlyTheirCells) {
    ScratchDir dir;
    writeStartupFiles(dir);
    const auto result = runIn(dir, "", [] {
        startScreen();
        clearScreen(textAttr);
        // Filling the screen with x makes a cell visible that the box or its shadow wrongly covers
        // or leaves out.
        for (int row = 0; row < 25; ++row) putText(row, 0, std::string(80, 'x'), textAttr);
        drawBox(10, 10, 39, 4, 0, messageAttr);
        getKey();
    });
    expectScreen("screen_box", result.finalScreen.cells);
}

TEST(SaveBuffers, RestoreBringsBackCharactersAndAttributes) {
    ScratchDir dir;
    writeStartupFiles(dir);
    // A snapshot is taken at the wait for the key that follows it, so the four belong to the four
    // getKey calls in order.
    const auto result = runIn(dir, "{Snap}a{Snap}b{Snap}c{Snap}d", [] {
        startScreen();
        putText(5, 3, "Hintergrund", inputAttr);
        getKey();  // the screen before
        saveArea(0, 0, 80, 25, 2);
        drawBox(4, 2, 30, 5, 1, messageAttr);
        // Wipes the picture first, so that the comparison fails if the restore does nothing. The
        // second restore shows that buffer 2 keeps its content after use.
        clearScreen(menuAttr);
        restoreArea(2);
        getKey();  // after the first restore
        clearTextArea();
        restoreArea(2);
        getKey();  // after a second restore of the same buffer
        restoreArea(3);  // never saved into: nothing changes
        getKey();
    });
    ASSERT_EQ(result.snapshots.size(), 4u);
    EXPECT_TRUE(result.snapshots[0].cells == result.snapshots[1].cells);
    EXPECT_TRUE(result.snapshots[0].cells == result.snapshots[2].cells);
    EXPECT_TRUE(result.snapshots[0].cells == result.snapshots[3].cells);
}

TEST(Keys, ExtendedKeysSetTheScanCodeThatOrdinaryKeysKeep) {
    ScratchDir dir;
    writeStartupFiles(dir);
    const auto result = runIn(dir, "{Up}a\u00A0{F1}{Enter}", [] {
        startScreen();
        for (int i = 0; i < 5; ++i) {
            const int key = getKey();
            say(std::to_string(key) + " " + std::to_string(keyState.lastKey) + " " +
                std::to_string(keyState.lastScanCode));
        }
    });
    // Returned key, lastKey, lastScanCode. An extended key returns its scan code and sets lastKey
    // to 0: Up gives 72 0 72. An ordinary key leaves the scan code alone, so the a still shows 72
    // and Enter the 59 of F1. The no-break space arrives as 255, its place in code page 437.
    const std::vector<std::string> expected = {"72 0 72", "97 97 72", "255 255 72", "59 0 59", "13 13 59"};
    EXPECT_EQ(said(result), expected);
}

TEST(Clock, ShowsTwoDigitPairsOfTheTime) {
    ScratchDir dir;
    writeStartupFiles(dir);
    auto options = optionsFor(dir);
    options.now.tm_year = 96;
    options.now.tm_mon = 4;
    options.now.tm_mday = 3;
    options.now.tm_hour = 7;
    options.now.tm_min = 5;
    options.now.tm_sec = 9;
    options.now.tm_wday = 5;
    const auto result = headless::run(options, [] {
        startScreen();
        showClock(boxAttr);
        // Columns 66 to 79 are the 14 cells of the clock; 7, 5 and 9 appear with a leading zero,
        // and blankClock must clear the same 14 cells.
        say(headless::rowText(platform::screenMemory(), 0).substr(66));
        blankClock(boxAttr);
        say(headless::rowText(platform::screenMemory(), 0).substr(66));
    });
    EXPECT_EQ(said(result), (std::vector<std::string>{" 07.05.09 Uhr ", "              "}));
}

TEST(ErrorSignal, FollowsTheSetting) {
    ScratchDir dir;
    writeStartupFiles(dir);
    const auto result = runIn(dir, "", [] {
        startScreen();
        for (int mode : {0, 1, 2, 3}) {
            // Set after startScreen, which reads the settings file.
            settings.errorSignalMode = std::int16_t(mode);
            // Marks in the event list where a mode begins, so that a tone or bell can be told to
            // belong to it. Modes 0 and 3 stay silent.
            say("mode " + std::to_string(mode));
            errorSignal(shortErrorTone);
        }
    });
    std::vector<std::string> signals;
    for (const std::string& event : result.events)
        if (event.rfind("stdout mode", 0) == 0 || event.rfind("tone", 0) == 0 || event == "bell")
            signals.push_back(event);
    const std::vector<std::string> expected = {"stdout mode 0", "stdout mode 1", "tone 440 40",
                                               "stdout mode 2", "bell", "stdout mode 3"};
    EXPECT_EQ(signals, expected);
}
