// The annual file cut into records across the blocks it is read in: the same records
// whether the blocks are read ahead by a thread or each in turn, a record that runs
// over several blocks put together whole, blank lines at the end no record.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "export/annualfile.h"
#include "files/dosfile.h"
#include "tests/support/support.h"

namespace {

using testing_support::ScratchDir;
using testing_support::WorkingIn;

struct Taken {
    std::string text;
    int position;
    bool operator==(const Taken&) const = default;
};

std::vector<Taken> recordsOf(const ScratchDir& dir, ReadAhead readAhead) {
    const WorkingIn here(dir);
    std::FILE* file = platform::openDosFile("quib.96", "r");
    AnnualFileReader reader;
    startReading(reader, file, readAhead);
    std::vector<Taken> taken;
    for (RecordText record; nextRecord(reader, record);) taken.push_back({std::string(record.text), record.position});
    stopReading(reader);
    std::fclose(file);
    return taken;
}

TEST(AnnualFileReader, TakesEveryRecordWholeAcrossTheBlocks) {
    // Records of growing length up to one of three megabytes without an end mark
    // but for its last byte, then short ones, then blank lines.
    std::vector<std::string> records;
    for (std::size_t length = 1; length < 3'000'000; length = length * 3 + 7)
        records.push_back(std::string(length, 'a' + char(records.size() % 26)) + "\xAD");
    for (int i = 0; i < 5000; ++i) records.push_back("1996\r\n" + std::to_string(i) + "\xAD");
    std::string file;
    for (const std::string& record : records) file += record;
    ScratchDir dir;
    dir.write("quib.96", file + "\r\n\r\n");

    std::vector<Taken> expected;
    for (const std::string& record : records) {
        std::string text = record;
        for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
        expected.push_back({text, int(expected.size()) + 1});
    }
    EXPECT_TRUE(recordsOf(dir, ReadAhead::byThread) == expected);
    EXPECT_TRUE(recordsOf(dir, ReadAhead::inTurn) == expected);
}

TEST(AnnualFileReader, ALastRecordWithoutEndMarkIsTakenAndAnEmptyFileHasNone) {
    ScratchDir dir;
    dir.write("quib.96", "");
    EXPECT_TRUE(recordsOf(dir, ReadAhead::byThread).empty());
    dir.write("quib.96", "1996\r\n1\xAD" "1996\r\n2");
    const std::vector<Taken> expected = {{"1996\n1\xAD", 1}, {"1996\n2", 2}};
    EXPECT_TRUE(recordsOf(dir, ReadAhead::byThread) == expected);
    EXPECT_TRUE(recordsOf(dir, ReadAhead::inTurn) == expected);
}

}  // namespace
