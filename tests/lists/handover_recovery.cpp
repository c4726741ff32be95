// quibdrp's side of the edit round trip stopped dead at any of its file changes
// (writing quib.ueb, rewriting the annual file, quib.jhr): after the next start
// has put a pending hand-over back, every report is in the annual file exactly
// once. quibmnp's side of the round trip is tested with quibmnp's edit mode.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/lists/quibdrp_fixture.h"

using namespace quibdrp_fixture;

namespace {

const Trip hannover{.departure = "02.05.", .destination = "Hannover"};
const Trip bremen{.departure = "02.05.", .destination = "Bremen", .number = "2"};
const Trip kiel{.departure = "09.05.", .destination = "Kiel", .number = "3"};

// Item 1, the year proposed (1996), 2 May; "n" passes Hannover, "j" takes Bremen
// and confirms the change.
const std::string handOverBremen = "1{Enter}2 5{Enter}njj";

long occurrences(const std::string& text, const std::string& part) {
    long count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// The next start of quibdrp, itself stopped at each of its file changes in turn
// until one gets through. The number of stops it took.
int startUntilThrough(const ScratchDir& dir) {
    for (int stop = 1;; ++stop) {
        auto options = optionsFor(dir, "x");
        options.stopAtFileChange = stop;
        if (!runProgram(options).crashed) return stop - 1;
    }
}

TEST(HandoverRecovery, AHandOverStoppedAtAnyFileChangeLosesNothing) {
    const std::string before = annualFile({hannover, kiel, bremen});
    int killPoints = 0, lost = 0, doubled = 0;
    for (int stop = 1;; ++stop) {
        ScratchDir dir;
        writeDataFiles(dir);
        dir.write("quib.96", before);
        auto options = optionsFor(dir, handOverBremen);
        options.stopAtFileChange = stop;
        const auto handOver = runProgram(options);
        if (handOver.crashed) ++killPoints;
        else EXPECT_TRUE(hasEvent(handOver, "exec quibmnp 1"));
        // Also after a hand-over that went through: quibmnp may have died before
        // its first change.
        killPoints += startUntilThrough(dir);
        const std::string now = dir.read("quib.96");
        for (const Trip* trip : {&hannover, &kiel, &bremen}) {
            const long copies = occurrences(now, record(*trip));
            lost += copies == 0;
            doubled += copies > 1;
        }
        EXPECT_EQ(std::count(now.begin(), now.end(), char(0xAD)), 3) << "stop " << stop;
        EXPECT_FALSE(dir.exists("quib.ueb")) << "stop " << stop;
        EXPECT_FALSE(dir.exists("quib.uen")) << "stop " << stop;
        if (!handOver.crashed) break;
    }
    EXPECT_GT(killPoints, 3);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(doubled, 0);
    std::printf("quibdrp hand-over: %d kill points, %d reports lost, %d doubled\n", killPoints, lost, doubled);
}

}  // namespace
