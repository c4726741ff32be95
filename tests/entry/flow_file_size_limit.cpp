// A save that runs into the file-size limit of the process (RLIMIT_FSIZE): the write
// fails like one to a full disk and the critical-error dialog ends the program,
// instead of the limit's signal killing it with the terminal left raw.
#include <gtest/gtest.h>

#include "tests/entry/quibmnp_fixture.h"
#include "tests/support/processes.h"

using namespace quibmnp_fixture;

namespace {

TEST(FlowFileSizeLimit, ASaveOverTheLimitIsACriticalError) {
    ScratchDir dir;
    writeDataFiles(dir);
    const std::string keys = keys::toRoute + keys::domesticReturn + keys::meals + "j{Enter}j{Snap}x";
    headless::Result result;
    {
        const testing_support::FileSizeLimit limit(100);  // far less than one record
        result = runProgram(optionsFor(dir, keys), nullptr);
    }
    EXPECT_FALSE(result.crashed);
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(cells(result.snapshots[0], 11, 12, 40), "Kritischer Fehler! Ergebnis undefiniert!");
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.exitCode, 3);
}

}  // namespace
