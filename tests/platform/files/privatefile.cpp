// The private temporary file: the user's alone, without a name in the temporary
// directory from the start, written in DOS text mode and read back as stored, and
// gone when it is let go.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "files/privatefile.h"
#include "tests/support/support.h"

namespace {

TEST(PrivateFile, TheUsersAloneNamelessAndReadBackAsWritten) {
    const testing_support::ScratchDir temporary;
    setenv("TMPDIR", temporary.path.c_str(), 1);
    platform::PrivateFile file;
    ASSERT_TRUE(platform::makePrivateFile(file));
    unsetenv("TMPDIR");
    struct stat status {};
    ASSERT_EQ(fstat(file.descriptor, &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_TRUE(std::filesystem::is_empty(temporary.path));

    std::FILE* writing = platform::openPrivateFile(file, "w");
    ASSERT_NE(writing, nullptr);
    std::fputs("Jahresliste\n\nSumme\n", writing);
    std::fclose(writing);
    std::FILE* reading = platform::openPrivateFile(file, "rb");
    ASSERT_NE(reading, nullptr);
    platform::releasePrivateFile(file);
    std::string bytes;
    for (int c; (c = std::fgetc(reading)) != EOF;) bytes += char(c);
    std::fclose(reading);
    EXPECT_EQ(bytes, "Jahresliste\r\n\r\nSumme\r\n");
    EXPECT_EQ(platform::openPrivateFile(file, "rb"), nullptr);
}

TEST(PrivateFile, NoneWhereTheTemporaryDirectoryCannotTakeIt) {
    setenv("TMPDIR", "/nonexistent-directory-of-the-test", 1);
    platform::PrivateFile file;
    EXPECT_FALSE(platform::makePrivateFile(file));
    unsetenv("TMPDIR");
    EXPECT_EQ(platform::openPrivateFile(file, "w"), nullptr);
}

}  // namespace
