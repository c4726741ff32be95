// The sort of menu item 9 on a real annual file: the sorted file in place of the
// old one, which stays as quib.sav; records of no day kept and counted; the
// progress reaching 100; quib.tmp that cannot be made leaves the file as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/screen.h"
#include "lists/sortprogress.h"
#include "lists/sortorder.h"
#include "platform/system.h"
#include "tests/lists/lists_fixture.h"

using namespace lists_fixture;

namespace {

const Listed may{.date = "03.05.", .destination = "Hannover", .gross = 59.0};
const Listed january{.date = "02.01.", .destination = "Köln", .gross = 23.0};
const Listed newYearsEve{.date = "31.12.", .destination = "Bonn", .gross = 46.0};
const Listed isoDated{.date = "05-03", .destination = "Zürich", .gross = 10.0};

std::string fileOf(const std::vector<Listed>& reports) {
    ScratchDir scratch;
    writeAnnualFile(scratch, reports);
    return scratch.read("quib.96");
}

platform::headless::Result sortIn(const ScratchDir& dir, const std::string& keys = "{Snap}{Enter}") {
    listSettings();
    selectFor(9);
    return runWork(dir, keys, [] { sortAnnualFile(); });
}

// The text of the message box at the bottom, without the blanks after it.
std::string bottomMessage(const platform::headless::Result& result) {
    std::string text = testing_support::textAt(result.snapshots.at(0).cells, 22, 7, 72);
    text = text.substr(0, text.find("║"));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(SortFile, SortsAndKeepsThePreviousFile) {
    ScratchDir dir;
    writeAnnualFile(dir, {may, newYearsEve, january});
    const std::string before = dir.read("quib.96");
    const auto result = sortIn(dir);
    EXPECT_EQ(dir.read("quib.96"), fileOf({january, may, newYearsEve}));
    EXPECT_EQ(dir.read("quib.sav"), before);
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(testing_support::textAt(result.snapshots[0].cells, 6, 15, 32), "Sortieren beendet, Taste drücken");
    EXPECT_FALSE(result.scriptExhausted);
}

TEST(SortFile, ASortedFileIsWrittenBackByteForByte) {
    ScratchDir dir;
    writeAnnualFile(dir, {january, may, may, newYearsEve});
    const std::string before = dir.read("quib.96");
    sortIn(dir);
    EXPECT_EQ(dir.read("quib.96"), before);
    EXPECT_EQ(dir.read("quib.sav"), before);
}

TEST(SortFile, RecordsOfNoDayAreKeptAtTheEndAndCounted) {
    ScratchDir dir;
    writeAnnualFile(dir, {isoDated, may, isoDated, january});
    const auto result = sortIn(dir);
    EXPECT_EQ(dir.read("quib.96"), fileOf({january, may, isoDated, isoDated}));
    EXPECT_EQ(bottomMessage(result), "2 Abrechnungen ohne passendes Datum ans Ende gestellt");
}

TEST(SortFile, QuibTmpThatCannotBeMadeLeavesTheFileAlone) {
    ScratchDir dir;
    writeAnnualFile(dir, {may, january});
    const std::string before = dir.read("quib.96");
    std::filesystem::create_directory(dir.file("quib.tmp"));
    const auto result = sortIn(dir);
    EXPECT_EQ(dir.read("quib.96"), before);
    EXPECT_FALSE(dir.exists("quib.sav"));
    EXPECT_EQ(bottomMessage(result), "quib.tmp nicht anlegbar, Jahresdatei nicht sortiert, Taste drücken");
}

// The progress over the days of a leap and of a common year: 100 at the end of
// both, each value drawn once.
TEST(SortFile, ProgressReaches100) {
    for (const char* year : {"1996", "1995"}) {
        ScratchDir dir;
        const auto result = platform::headless::run(testing_support::optionsFor(dir), [year] {
            listSettings();
            setReportYear(year);
            startSortProgress();
            const std::string record = fileOf({may});
            sortRecords(record.data(), record.size(), [](const char*, std::size_t) {}, [](int day, int lastDay) {
                showSortProgress(day, lastDay);
                if (day == lastDay || day == 183)
                    platform::writeStandardOutput(testing_support::textAt(platform::screenMemory(), 5, 17, 15));
            });
        });
        EXPECT_EQ(testing_support::said(result), (std::vector<std::string>{"   50% sortiert", "  100% sortiert"}))
            << year;
    }
}

}  // namespace
