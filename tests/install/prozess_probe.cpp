// prozess on this machine: no processor that runs this test keeps the high flag
// bits set, so the answer is the one for the newer processor class.
#include <gtest/gtest.h>

#include "tests/support/processes.h"
#include "tests/support/support.h"

namespace {

TEST(ProcessorProbe, AnswersZeroHereAndIgnoresArguments) {
    const std::string probe = testing_support::packageDir() + "/prozess";
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"1", "x"}}) {
        const auto run = testing_support::runProgram(probe, arguments, ".");
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.output + run.errors, "");
    }
}

}  // namespace
