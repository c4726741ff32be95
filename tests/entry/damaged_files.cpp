// Damaged data files: a directory or pipe in place of a data file, a factor file
// without a usable number and a colour file without a whole colour set are treated
// like a missing file (the fatal file dialog names it, exit code 3, nothing is
// written). A colour set number outside 0 to 8 falls back to set 0.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/entry/quibmnp_fixture.h"

using namespace quibmnp_fixture;

namespace {

// A data file replaced by something it must not be.
enum class Damage { directory, pipe, contents };

struct DamageCase {
    const char* file;
    Damage damage;
    const char* contents;      // with Damage::contents
    const std::string* keys;   // what leads to the reading of the file
};

const std::string atStart;
const std::string toCountry = keys::traveller + keys::km + "{Enter}";
const std::string toSummary = keys::toRoute + keys::domesticReturn + keys::meals;

void damage(const ScratchDir& dir, const DamageCase& c) {
    std::filesystem::remove(dir.file(c.file));
    switch (c.damage) {
    case Damage::directory: std::filesystem::create_directory(dir.file(c.file)); break;
    case Damage::pipe: mkfifo(dir.file(c.file).c_str(), 0600); break;
    case Damage::contents: dir.write(c.file, c.contents); break;
    }
}

TEST(DamagedFiles, AreFatalAndNamedWithNothingWritten) {
    const DamageCase cases[] = {
        {"quib.cfg", Damage::directory, "", &atStart},
        {"quib.cfg", Damage::pipe, "", &atStart},
        {"quib.knd", Damage::directory, "", &atStart},
        {"quib.frb", Damage::directory, "", &atStart},
        {"quib.frb", Damage::contents, "", &atStart},
        {"quib.frb", Damage::contents, "Farben fuer alle\r\n", &atStart},
        {"quib.frb", Damage::contents, "07 0F 30\r\n", &atStart},
        {"quib.lnd", Damage::directory, "", &toCountry},
        {"quib.fkt", Damage::directory, "", &toSummary},
        {"quib.fkt", Damage::contents, "", &toSummary},
        {"quib.fkt", Damage::contents, "keine Zahl\r\n", &toSummary},
        {"quib.fkt", Damage::contents, "0 0.5 1.5\r\n", &toSummary},
        {"quib.fkt", Damage::contents, "0 -0.1 1\r\n", &toSummary},
        {"quib.fkt", Damage::contents, "0 0.5 nan\r\n", &toSummary},
        {"quib.fkt", Damage::contents, "0 inf\r\n", &toSummary},
    };
    for (const DamageCase& c : cases) {
        ScratchDir dir;
        writeDataFiles(dir);
        damage(dir, c);
        const auto result = runProgram(optionsFor(dir, *c.keys + "{Snap}x"), nullptr);
        const std::string what = std::string(c.file) + " " + c.contents;
        EXPECT_FALSE(result.crashed) << what;
        EXPECT_EQ(result.exitCode, 3) << what;
        ASSERT_EQ(result.snapshots.size(), 1u) << what;
        EXPECT_EQ(cells(result.snapshots[0], 11, 12, 41),
                  "Datei " + std::string(c.file) + " kann nicht geöffnet werden")
            << what;
        EXPECT_FALSE(dir.exists("quib.96")) << what;
        EXPECT_FALSE(dir.exists("quib.zwi")) << what;
    }
}

// The short files keep their rules: fewer factors than hours repeat the last one.
TEST(DamagedFiles, AShortFactorFileStillGivesThePerDiem) {
    ScratchDir dir;
    writeDataFiles(dir);
    dir.write("quib.fkt", "0 0 0 0 0 0 0 0 0.3\r\n");
    const auto result = runProgram(optionsFor(dir, toSummary + "{Snap}"), nullptr);
    ASSERT_EQ(result.snapshots.size(), 1u);
    // 16 and 17.5 hours both take the last factor, 0.3: 13 + 13 DM less 6.90 DM
    // for the breakfast.
    EXPECT_EQ(row(result.snapshots[0], 20).substr(0, 35), " Tagegeld:                    19.10");
    EXPECT_EQ(result.exitCode, -1);
}

TEST(DamagedFiles, AColourSetOutsideTheFileFallsBackToSetZero) {
    for (const char* colourSet : {"9", "12", "-1"}) {
        ScratchDir dir;
        writeDataFiles(dir);
        std::string config = configText({});
        config.replace(config.find(" 0 0 0 0 1 1"), 2, std::string(" ") + colourSet);
        dir.write("quib.cfg", config);
        dir.write("quib.frb", toCp437(std::string(colourLine) + "70 70 70 70 70 70 70 70 0 Zwei\r\n"));
        const auto result = runProgram(optionsFor(dir, "{Snap}"), nullptr);
        ASSERT_EQ(result.snapshots.size(), 1u) << colourSet;
        EXPECT_EQ(colourCells(result.snapshots[0], 0, 0, 3), "BBB") << colourSet;
        EXPECT_EQ(colourCells(result.snapshots[0], 1, 0, 3), "TTT") << colourSet;
    }
}

// A help file that is no file is as if it were missing: F1 shows nothing.
TEST(DamagedFiles, AHelpFileThatIsADirectoryShowsNoHelp) {
    ScratchDir dir;
    writeDataFiles(dir);
    std::filesystem::remove(dir.file("quib.hlf"));
    const auto missing = runProgram(optionsFor(dir, "{F1}{Snap}"), nullptr);
    std::filesystem::create_directory(dir.file("quib.hlf"));
    const auto directory = runProgram(optionsFor(dir, "{F1}{Snap}"), nullptr);
    ASSERT_EQ(directory.snapshots.size(), 1u);
    ASSERT_EQ(missing.snapshots.size(), 1u);
    EXPECT_EQ(headless::screenText(directory.snapshots[0].cells), headless::screenText(missing.snapshots[0].cells));
}

}  // namespace
