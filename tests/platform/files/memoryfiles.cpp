// Files held in memory: read, written fresh, replaced and removed through the same
// calls as files on the disk, text mode included, and nothing reaches the disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/dosfile.h"
#include "tests/support/support.h"

namespace {

// Reads a whole file through openDosFile. A file that cannot be opened yields "<missing>", so the
// tests can compare absence in the same way as contents.
std::string readAll(const char* path, const char* mode) {
    std::FILE* file = platform::openDosFile(path, mode);
    if (file == nullptr) return "<missing>";
    std::string text;
    for (int byte; (byte = std::fgetc(file)) != EOF;) text += char(byte);
    std::fclose(file);
    return text;
}

TEST(MemoryFiles, BehaveAsFilesAndStayOffTheDisk) {
    testing_support::ScratchDir dir;
    const testing_support::WorkingIn inside(dir);
    // The literal is split after \x1a because a hex escape swallows every hex digit that follows,
    // and the "a" of "after" is one. Text mode ends at that byte and turns CR LF into LF; binary
    // mode returns all of it.
    platform::holdFileInMemory("quib.zwi", "1996\r\n03.05.\x1a" "after the end");
    platform::holdFileInMemory("quib.zwn", "");
    EXPECT_EQ(readAll("quib.zwi", "r"), "1996\n03.05.");
    EXPECT_EQ(readAll("quib.zwi", "rb"), "1996\r\n03.05.\x1a" "after the end");

    std::FILE* fresh = platform::createFreshFile("quib.zwn", "w");
    ASSERT_NE(fresh, nullptr);
    std::fputs("1997\n", fresh);
    EXPECT_TRUE(platform::flushToDisk(fresh));
    std::fclose(fresh);
    // The source comes first, the target second: afterwards quib.zwi holds the 1997 line and
    // quib.zwn is gone.
    EXPECT_TRUE(platform::replaceFile("quib.zwn", "quib.zwi"));
    EXPECT_EQ(readAll("quib.zwi", "rb"), "1997\r\n");
    EXPECT_EQ(readAll("quib.zwn", "r"), "<missing>");

    std::FILE* appended = platform::openDosFile("quib.zwi", "a");
    ASSERT_NE(appended, nullptr);
    std::fputs("1998\n", appended);
    std::fclose(appended);
    EXPECT_EQ(readAll("quib.zwi", "r"), "1997\n1998\n");
    EXPECT_TRUE(platform::removeFile("quib.zwi"));
    EXPECT_EQ(readAll("quib.zwi", "r"), "<missing>");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path));
}

}  // namespace
