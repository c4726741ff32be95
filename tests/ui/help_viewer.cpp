// The text viewer: paging, line limits and the display-line rules.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ui/help.h"
#include "core/settings.h"
#include "tests/support/screen_fixture.h"
#include "tests/ui/screen_start.h"
#include "ui/screen.h"

using namespace screen_fixture;
namespace headless = platform::headless;

namespace {

std::string numberedLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "Zeile " + std::to_string(i) + "\r\n";
    return text;
}

// Shows quib.erp in the viewer (17 lines from row 5) and says which file line each
// screen row starts with at every snapshot.
headless::Result view(const std::string& fileBytes, const std::string& keys) {
    ScratchDir dir;
    writeStartupFiles(dir);
    dir.write("quib.erp", fileBytes);
    return runIn(dir, keys, [] {
        startScreen();
        openDataFile("erp", "rb", OnFailure::reportIt, 0);
        viewTextFile(17, 5);
        say(openFiles.slot[0] == nullptr ? "closed" : "open");
    });
}

std::string row(const headless::Snapshot& snapshot, int r) { return headless::rowText(snapshot.cells, r); }

}  // namespace

TEST(TextViewer, PagesThroughThirtyLinesSeventeenAtATime) {
    const auto result = view(numberedLines(30), "{Snap}{PgDn}{Snap}{PgDn}{Up}{Snap}{PgUp}{Snap}{Down}{Snap}{Space}");
    ASSERT_EQ(result.snapshots.size(), 5u);
    expectScreen("help_viewer_top", result.snapshots[0].cells);
    expectScreen("help_viewer_page_down", result.snapshots[1].cells);
    EXPECT_EQ(row(result.snapshots[1], 5).substr(4, 8), "Zeile 13");
    EXPECT_EQ(row(result.snapshots[1], 21).substr(4, 8), "Zeile 29");
    EXPECT_EQ(row(result.snapshots[2], 5).substr(4, 8), "Zeile 12");  // Page down stops at 13, up one
    EXPECT_EQ(row(result.snapshots[3], 5).substr(4, 8), "Zeile 0 ");
    EXPECT_EQ(row(result.snapshots[4], 5).substr(4, 8), "Zeile 1 ");
    EXPECT_EQ(said(result), std::vector<std::string>{"closed"});
    EXPECT_NE(row(result.finalScreen, 23).find("Mit Bild↑, Bild↓, ↑ und ↓ blättern, Leertaste beendet"),
              std::string::npos);
}

// The number of lines is the number of line ends: a last line without one is not
// counted, so that 30 lines and such a tail page as 30 lines do, and it is not shown.
TEST(TextViewer, ALastLineWithoutLineEndIsNotCounted) {
    const auto result = view(numberedLines(30) + "ohne Zeilenende", "{PgDn}{Down}{Snap}{Space}");
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(row(result.snapshots[0], 5).substr(4, 8), "Zeile 13");
    EXPECT_EQ(row(result.snapshots[0], 21).substr(4, 8), "Zeile 29");
}

struct LongFileCase {
    int lines;
    int pagesDown;
    const char* keysThen;
    std::vector<std::pair<int, std::string>> rowsOfTheLastSnapshot;  // row, line shown there
};

// Long files: a year list of a few hundred reports runs past 999 lines, and its end
// with the sums can still be reached; one of a million reports has three million
// lines, of which the viewer keeps only every so many starts and finds the others
// from there, the lines shown the same.
TEST(TextViewer, LongFilesShowEachLineInPlace) {
    const LongFileCase cases[] = {
        {1200, 71, "", {{5, "Zeile 1183"}, {21, "Zeile 1199"}}},
        {20000, 700, "{Up}{Up}{Up}", {{5, "Zeile 11897"}, {21, "Zeile 11913"}}},
        {20000, 700, "{Up}{Up}{Up}{PgUp}{Down}", {{5, "Zeile 11881"}, {21, "Zeile 11897"}}},
    };
    for (const LongFileCase& c : cases) {
        std::string keys;
        for (int page = 0; page < c.pagesDown; ++page) keys += "{PgDn}";
        const auto result = view(numberedLines(c.lines), keys + c.keysThen + "{Snap}{Space}");
        ASSERT_EQ(result.snapshots.size(), 1u);
        for (const auto& [at, line] : c.rowsOfTheLastSnapshot)
            EXPECT_EQ(row(result.snapshots[0], at).substr(4, line.size()), line) << c.lines << c.keysThen;
    }
}

TEST(TextViewer, ShortFileDoesNotScrollAndEscEnds) {
    const auto result = view(numberedLines(10), "{Snap}{PgDn}{Down}{Snap}{Esc}");
    ASSERT_EQ(result.snapshots.size(), 2u);
    EXPECT_TRUE(result.snapshots[0].cells == result.snapshots[1].cells);
    EXPECT_EQ(row(result.snapshots[0], 14).substr(4, 8), "Zeile 9 ");
    EXPECT_EQ(row(result.snapshots[0], 15), row(result.snapshots[0], 16));  // nothing below the file
    EXPECT_EQ(said(result), std::vector<std::string>{"closed"});
}

TEST(TextViewer, DisplayLineRules) {
    const std::string longLine(80, 'L');
    const std::string file = toCp437("Reise_kosten\r\n"
                                     "a\fb\r\n"
                                     "Seite 2 . .\r\n"
                                     "Stand 12.5. und weiter\r\n") +
                             longLine + "\r\n" + "letzte Zeile ohne Zeilenende";
    const auto result = view(file, "{Snap}{Space}");
    ASSERT_EQ(result.snapshots.size(), 1u);
    const auto& shown = result.snapshots[0];
    const std::string blankLine(73, ' ');
    EXPECT_EQ(row(shown, 5).substr(4, 73), "Reise kosten" + blankLine.substr(12));
    EXPECT_EQ(row(shown, 6).substr(4, 4), "a b ");
    // A "." with "." two places and a digit four places before it blanks eleven places.
    EXPECT_EQ(row(shown, 7).substr(4, 73), blankLine);
    EXPECT_EQ(row(shown, 8).substr(4, 22), std::string(11, ' ') + " und weiter");
    EXPECT_EQ(row(shown, 9).substr(4, 76), longLine.substr(0, 73) + "   ");
    EXPECT_EQ(row(shown, 10).substr(4, 73), blankLine) << "a last line without line end is no line";
}
