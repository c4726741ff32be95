// The explanations: the question, the printout of quib.erp in each setting, the
// viewer, and a missing file.
#include <gtest/gtest.h>

#include "tests/utilities/quibdip_fixture.h"

using namespace quibdip_fixture;

namespace {

// A title, a frame of line characters, umlauts, a page turned after the third
// line, and a last line without a line end.
const std::string erpFile = toCp437(
    "Erläuterungen\r\n"
    "═══ Tagegeld ───\r\n"
    "Frühstück 15 %\f\r\n"
    "Seite zwei\r\n"
    "ohne Zeilenende");

std::string printout(std::string_view settings) {
    ScratchDir dir;
    writeDataFiles(dir, settings);
    dir.write("quib.erp", erpFile);
    const auto result = runJob(dir, "5", "{Left}{Enter}");
    EXPECT_TRUE(result.execed);
    EXPECT_EQ(result.events.back(), "exec quibmnp 5");
    return toUtf8(dir.read("lpt1.prn"));
}

TEST(Explanations, QuestionScreen) {
    ScratchDir dir;
    writeDataFiles(dir);
    const auto result = runJob(dir, "5", "{Snap}");
    ASSERT_EQ(result.snapshots.size(), 1u);
    expectScreen("explanations_question", result.snapshots[0]);
    EXPECT_EQ(result.snapshots[0].cursorColumn, 48);
}

TEST(Explanations, PrintoutInEachSetting) {
    struct Case {
        const char* settings;
        const char* printed;
    };
    const Case cases[] = {
        // Margin 5 on, line characters, code page 437.
        {"0 1 1 1 0 1 0 0 1 0 1 1 0 1 1 ^^^^^5^LPT1^15¡",
         "      \r\n      Erläuterungen\r\n      ═══ Tagegeld ───\r\n      Frühstück 15 %\f      Seite zwei\r\n"},
        // No margin, "*" and "-", the 7-bit set.
        {"0 1 1 1 0 1 0 0 0 1 0 1 0 1 1 ^^^^^5^LPT1^15¡",
         "\r\nErl{uterungen\r\n*** Tagegeld ---\r\nFr}hst}ck 15 %\fSeite zwei\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(printout(c.settings), c.printed) << c.settings;
}

TEST(Explanations, PrintingShowsTheNoticeAndWaitsForThePrinter) {
    ScratchDir dir;
    writeDataFiles(dir);
    dir.write("quib.erp", erpFile);
    auto options = optionsFor(dir, "j{Snap}{Esc}");
    options.printerStatus = 0x08;
    const auto notReady = runQuibdipWith(options, "5");
    ASSERT_EQ(notReady.snapshots.size(), 1u);
    EXPECT_TRUE(screenShows(notReady.snapshots[0], "Drucker bereit machen, Taste drücken, ESC bricht ab"));
    EXPECT_FALSE(dir.exists("lpt1.prn"));
    EXPECT_EQ(notReady.events.back(), "exec quibmnp 5");
    // A ready printer: the last screen before the return is the notice.
    const auto printed = runJob(dir, "5", "j");
    EXPECT_TRUE(screenShows(printed.finalScreen, "Erläuterungen werden gedruckt"));
    EXPECT_EQ(cells(printed.finalScreen, 1, 19, 41), "E r l ä u t e r u n g e n   d r u c k e n");
}

TEST(Explanations, AnswerNShowsTheText) {
    ScratchDir dir;
    writeDataFiles(dir);
    dir.write("quib.erp", erpFile);
    const auto result = runJob(dir, "5", "{Enter}{Snap}{Space}");
    ASSERT_EQ(result.snapshots.size(), 1u);
    expectScreen("explanations_view", result.snapshots[0]);
    EXPECT_EQ(result.events.back(), "exec quibmnp 5");
}

TEST(Explanations, EscEndsTheJob) {
    ScratchDir dir;
    writeDataFiles(dir);
    const auto result = runJob(dir, "5", "{Esc}");
    EXPECT_EQ(result.events.back(), "exec quibmnp 5");
}

TEST(Explanations, MissingFileIsFatal) {
    for (const char* answer : {"j", "n"}) {
        ScratchDir dir;
        writeDataFiles(dir);
        const auto result = runJob(dir, "5", std::string(answer) + "{Snap}x");
        ASSERT_EQ(result.snapshots.size(), 1u);
        EXPECT_EQ(cells(result.snapshots[0], 11, 12, 41), "Datei quib.erp kann nicht geöffnet werden") << answer;
        EXPECT_EQ(result.exitCode, 3);
    }
}

// The delivered explanations: the viewer pages through them to the last line.
TEST(Explanations, DeliveredTextCanBeReadToTheEnd) {
    ScratchDir dir;
    dir.copyPackageData();
    std::string pages;
    for (int page = 0; page < 30; ++page) pages += "{PgDn}";
    const auto result = runJob(dir, "5", "n" + pages + "{Snap}{Space}");
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_TRUE(screenShows(result.snapshots[0], "stätte: darauf achtet der Reisende selbst."));
}

}  // namespace
