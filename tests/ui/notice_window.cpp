// The notice window: its frame sized to the texts, texts that meet, the save
// buffer, the tone and the key wait.
#include <gtest/gtest.h>

#include "tests/support/screen_fixture.h"
#include "tests/ui/screen_start.h"
#include "ui/notice.h"
#include "ui/screen.h"

using namespace screen_fixture;
namespace headless = platform::headless;

// Texts on rows 11 and 13 of a frame from row 10: the frame closes on row 14, its
// shadow lies on row 15; the later text on row 11 overwrites the earlier one.
TEST(Notice, FrameClosesUnderTheLowestTextAndLaterTextsWin) {
    ScratchDir dir;
    writeStartupFiles(dir);
    const auto result = runIn(dir, "{Snap}x{Snap}y", [] {
        startScreen();
        putText(14, 0, std::string(80, '#'), textAttr);
        saveArea(0, 0, 80, 25, 2);
        showNotice({.row = 10, .column = 10, .width = 20, .colour = messageAttr, .saveBuffer = 1,
                    .tone = shortErrorTone},
                   {{11, 12, "Datei      fehlt"}, {11, 18, "quib"}, {13, 12, "Taste"}});
        say(std::to_string(keyState.lastKey));
        restoreArea(1);
        getKey();
    });
    ASSERT_EQ(result.snapshots.size(), 2u);
    const platform::ScreenCells& shown = result.snapshots[0].cells;
    EXPECT_EQ(textAt(shown, 10, 10, 21), "╔═══════════════════╗");
    EXPECT_EQ(textAt(shown, 11, 10, 21), "║ Datei quib fehlt  ║");
    EXPECT_EQ(textAt(shown, 13, 10, 21), "║ Taste             ║");
    EXPECT_EQ(textAt(shown, 14, 10, 21), "╚═══════════════════╝");
    EXPECT_EQ(shown[11][12].attribute, messageAttr);
    EXPECT_EQ(shown[15][12].attribute, shadowAttr);
    EXPECT_EQ(said(result), std::vector<std::string>{"120"});
    EXPECT_TRUE(hasEvent(result, "tone 440 40"));
    // The save buffer gives back the row the frame covered.
    EXPECT_EQ(textAt(result.snapshots[1].cells, 14, 0, 80), std::string(80, '#'));
}
