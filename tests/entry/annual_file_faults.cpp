// The annual file when something is wrong with it: a full disk during the save
// leaves it exactly as it was and a later save is good; a year whose annual file
// holds records of the other date form, or cannot be written, is refused as soon
// as it is typed, before the rest of the report.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "tests/entry/quibmnp_fixture.h"
#include "tests/support/ownfilesystem.h"

using namespace quibmnp_fixture;
using testing_support::OwnFileSystem;

namespace {

const std::string savedTripKeys = keys::toRoute + keys::domesticReturn + keys::meals + "j{Enter}j";
// Up to and including the Enter on the proposed year 1996.
const std::string toYear = keys::traveller + keys::km + "{Enter}{Enter}";

// An annual file of whole records whose last page on the disk has less room left
// than one more record needs, so that a save on the full disk gets part of the
// record written before the disk is full.
std::string annualFileFillingItsLastPage(std::size_t recordSize) {
    constexpr std::size_t page = 4096;
    std::string file;
    do file += domesticTripRecord("Köln");
    while (file.size() % page == 0 || page - file.size() % page >= recordSize);
    return file;
}

// quibmnp with its files limited to `limit` bytes (0: no limit), SIGXFSZ ignored
// so that a write beyond the limit fails as on a full disk.
headless::Result runWithFileSizeLimit(const headless::Options& options, rlim_t limit) {
    return headless::run(options, [limit] {
        if (limit > 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit fileSize{limit, limit};
            setrlimit(RLIMIT_FSIZE, &fileSize);
        }
        runQuibmnp(nullptr);
    });
}

TEST(AnnualFileFaults, AFullDiskLeavesTheAnnualFileAsItWas) {
    OwnFileSystem disk(64);
    const ScratchDir& dir = disk.dir;
    writeDataFiles(dir);
    const std::string before = annualFileFillingItsLastPage(domesticTripRecord("Hannover").size());
    dir.write("quib.96", before);
    rlim_t limit = 0;
    if (disk.mounted) disk.fill();
    else limit = before.size() + 100;  // room for a part of the record only

    const auto failed = runWithFileSizeLimit(optionsFor(dir, savedTripKeys + "{Snap}x"), limit);
    ASSERT_EQ(failed.snapshots.size(), 1u);
    EXPECT_EQ(cells(failed.snapshots[0], 11, 12, 40), "Kritischer Fehler! Ergebnis undefiniert!");
    EXPECT_EQ(failed.exitCode, 3);
    EXPECT_EQ(dir.read("quib.96"), before);
    EXPECT_FALSE(dir.exists("quib.zwi"));

    disk.makeRoom();
    const auto saved = runWithFileSizeLimit(optionsFor(dir, savedTripKeys + "{Snap}"), 0);
    ASSERT_EQ(saved.snapshots.size(), 1u);
    EXPECT_EQ(row(saved.snapshots[0], 1).substr(31, 13), "A u s w a h l");
    EXPECT_EQ(dir.read("quib.96"), before + domesticTripRecord("Hannover"));
}

struct DateFormCase {
    int dottedSetting;
    const char* firstDeparture;  // of the first record in quib.96
    bool refused;
};

TEST(AnnualFileFaults, AYearWhoseFileHasTheOtherDateFormIsRefused) {
    const DateFormCase cases[] = {
        {1, "05-02", true}, {0, "02.05.", true}, {1, "02.05.", false}, {0, "05-02", false}};
    for (const DateFormCase& c : cases) {
        ScratchDir dir;
        Flags flags;
        flags.dottedDateFormat = c.dottedSetting;
        writeDataFiles(dir, flags);
        std::string record = domesticTripRecord("Köln");
        record.replace(record.find("02.05."), 6, c.firstDeparture);
        const std::string annualFile = record + domesticTripRecord("Bonn");
        dir.write("quib.96", annualFile);
        // Refused, the year 1997 (no file yet) goes.
        const auto result = runProgram(optionsFor(dir, toYear + "{Snap}{F2}1997{Enter}{Snap}"), nullptr);
        ASSERT_EQ(result.snapshots.size(), 2u);
        const std::string message = "Datumsformat ist falsch eingestellt!";
        EXPECT_EQ(cells(result.snapshots[0], 22, 7, int(message.size())) == message, c.refused) << c.firstDeparture;
        EXPECT_EQ(result.snapshots[0].cursorColumn, c.refused ? 34 : 46) << c.firstDeparture;
        EXPECT_EQ(result.snapshots[1].cursorColumn, 46) << c.firstDeparture;
        EXPECT_EQ(dir.read("quib.96"), annualFile);
    }
}

void expectYearRefusedAsUnwritable(const ScratchDir& dir) {
    const auto result = runProgram(optionsFor(dir, toYear + "{Snap}"), nullptr);
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(cells(result.snapshots[0], 22, 7, 56), "Jahresdatei kann nicht beschrieben werden, ESC bricht ab");
    EXPECT_EQ(result.snapshots[0].cursorRow, 7);
    EXPECT_EQ(result.snapshots[0].cursorColumn, 34);
}

TEST(AnnualFileFaults, AnAnnualFileThatCannotBeWrittenIsSaidAtTheYear) {
    ScratchDir dir;
    writeDataFiles(dir);
    std::filesystem::create_directory(dir.file("quib.96"));
    expectYearRefusedAsUnwritable(dir);
}

TEST(AnnualFileFaults, AReadOnlyDataDirectoryIsSaidAtTheYear) {
    OwnFileSystem disk(256);
    writeDataFiles(disk.dir);
    disk.dir.write("quib.96", domesticTripRecord("Köln"));
    if (!disk.makeReadOnly()) {
        if (geteuid() == 0) GTEST_SKIP() << "no read-only file system can be mounted here";
        std::filesystem::permissions(disk.dir.file("quib.96"), std::filesystem::perms::owner_read);
    }
    expectYearRefusedAsUnwritable(disk.dir);
    // A year without a file yet cannot be created there either.
    const auto result = runProgram(optionsFor(disk.dir, toYear + "{F2}1997{Enter}{Snap}"), nullptr);
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(result.snapshots[0].cursorColumn, disk.mounted ? 34 : 46);
}

}  // namespace
