// A save that runs into the file-size limit of the process (RLIMIT_FSIZE): the write
// fails like one to a full disk and the critical-error dialog ends the program,
// instead of the limit's signal killing it with the terminal left raw.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include "tests/entry/quibmnp_fixture.h"

using namespace quibmnp_fixture;

namespace {

// Lowers the soft file-size limit while it lives (the headless run inherits it).
struct FileSizeLimit {
    rlimit previous{};
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit lowered = previous;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &previous); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
};

TEST(FlowFileSizeLimit, ASaveOverTheLimitIsACriticalError) {
    ScratchDir dir;
    writeDataFiles(dir);
    const std::string keys = keys::toRoute + keys::domesticReturn + keys::meals + "j{Enter}j{Snap}x";
    headless::Result result;
    {
        const FileSizeLimit limit(100);  // far less than one record
        result = runProgram(optionsFor(dir, keys), nullptr);
    }
    EXPECT_FALSE(result.crashed);
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(cells(result.snapshots[0], 11, 12, 40), "Kritischer Fehler! Ergebnis undefiniert!");
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.exitCode, 3);
}

}  // namespace
