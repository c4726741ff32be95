// Headless runs on the machine of their options: the clock, the monochrome screen
// and the printer ports with their status, as the printer layer reads them.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "console/headless.h"
#include "console/system.h"
#include "printing/printers.h"
#include "tests/support/headless_runs.h"
#include "tests/support/support.h"

namespace {

using platform::headless::Options;
using platform::headless::Result;
using platform::headless::run;

TEST(HeadlessRun, MachineAndClockAreTheOptions) {
    testing_support::ScratchDir dir;
    Options options = testing_support::optionsFor(dir);
    options.monochrome = true;
    options.printerPorts = 2;
    // 0x18 is 24, the number the second event must show.
    options.printerStatus = 0x18;
    const Result result = run(options, [] {
        const std::tm now = platform::localNow();
        char text[64];
        std::strftime(text, sizeof text, "%A %d.%m.%Y %H:%M:%S", &now);
        platform::writeStandardOutput(text);
        platform::writeStandardOutput(std::to_string(platform::isMonochrome()) + " " +
                                      std::to_string(platform::parallelPortPresent(1)) +
                                      std::to_string(platform::parallelPortPresent(2)) + " " +
                                      std::to_string(platform::printerStatus(1)) + " " + platform::printerPath(2));
        std::ofstream("here.txt") << "x";
    });
    // Ports count from 0, so two ports are 0 and 1. "1 10 24 lpt3.prn" therefore reads:
    // monochrome, port 1 present, port 2 absent, status 24, and the path of port 2, which is given
    // although that port is absent.
    EXPECT_EQ(result.events, (std::vector<std::string>{"stdout Friday 03.05.1996 10:15:30", "stdout 1 10 24 lpt3.prn"}));
    // The callback wrote here.txt by a relative name, so finding it in dir shows that the run
    // worked inside the scratch directory.
    EXPECT_TRUE(dir.exists("here.txt"));
}

}  // namespace
