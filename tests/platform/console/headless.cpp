// Headless runs: the key script goes in, screens and events come out.
#include "console/headless.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include "console/console.h"
#include "console/cp437.h"
#include "console/system.h"
#include "tests/support/support.h"

namespace {

using platform::headless::Options;
using platform::headless::Result;
using platform::headless::run;

// The body of a run that reports every key code it reads on standard output, and a
// break or termination as a word.
void echoKeys() {
    for (;;) {
        const int key = platform::waitForKey(-1);
        if (key != 0) platform::writeStandardOutput(std::to_string(key));
        else if (platform::takeBreakRequest()) platform::writeStandardOutput("break");
        else if (platform::terminationRequested()) platform::exitProcess(3);
    }
}

Result runScript(const std::string& keys, void (*body)()) {
    Options options;
    options.keys = keys;
    return run(options, body);
}

TEST(HeadlessRun, KeyScriptGivesThePcCodes) {
    const Result result = runScript("aä{Enter}{Esc}{Tab}{BS}{Space}{F1}{F10}{Up}{Down}{Left}{Right}"
                                    "{Home}{End}{PgUp}{PgDn}{Ins}{Del}{{}{CtrlC}x",
                                    echoKeys);
    const std::vector<std::string> expected = {
        "stdout 97",  "stdout 132", "stdout 13",  "stdout 27",  "stdout 9",   "stdout 8",
        "stdout 32",  "stdout 314", "stdout 323", "stdout 327", "stdout 335", "stdout 330",
        "stdout 332", "stdout 326", "stdout 334", "stdout 328", "stdout 336", "stdout 337",
        "stdout 338", "stdout 123", "stdout 125", "stdout break", "stdout 120",
    };
    EXPECT_EQ(result.events, expected);
    EXPECT_TRUE(result.scriptExhausted);
    EXPECT_FALSE(result.crashed);
    EXPECT_FALSE(result.exited);
}

TEST(HeadlessRun, HangUpRequestsTermination) {
    const Result result = runScript("a{Hup}b", echoKeys);
    EXPECT_EQ(result.events, (std::vector<std::string>{"stdout 97", "exit 3"}));
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.exitCode, 3);
}

void writeLetterThenWait(char letter, int column) {
    platform::screenMemory()[0][std::size_t(column)] = {std::uint8_t(letter), 0x1E};
    platform::waitForKey(-1);
}

TEST(HeadlessRun, SnapshotsShowTheScreenAtThatPointOfTheScript) {
    const Result result = runScript("{Snap}x{Snap}", [] {
        platform::moveCursor(3, 4);
        writeLetterThenWait('A', 0);
        writeLetterThenWait('B', 1);
    });
    ASSERT_EQ(result.snapshots.size(), 2u);
    EXPECT_EQ(platform::headless::rowText(result.snapshots[0].cells, 0).substr(0, 3), "A  ");
    EXPECT_EQ(platform::headless::rowText(result.snapshots[1].cells, 0).substr(0, 3), "AB ");
    EXPECT_EQ(result.snapshots[1].cursorRow, 3);
    EXPECT_EQ(result.snapshots[1].cursorColumn, 4);
    EXPECT_EQ(result.finalScreen.cells[0][1].attribute, 0x1E);
    EXPECT_TRUE(result.scriptExhausted);
}

TEST(HeadlessRun, ExecShellToneAndExitAreRecorded) {
    Options options;
    options.execSucceeds = false;
    options.shellResult = 5;
    const Result result = run(options, [] {
        if (platform::runCommandShell() != 5) std::abort();
        platform::execProgram("quibdrp", {"1"});
        platform::playTone(440, 40);
        platform::ringBell();
        platform::writeStandardOutput("Taste drücken"_cp.data());
        platform::exitProcess(3);
    });
    EXPECT_EQ(result.events, (std::vector<std::string>{"shell", "exec quibdrp 1", "tone 440 40", "bell",
                                                       "stdout Taste drücken", "exit 3"}));
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_FALSE(result.execed);
}

// A tone lasts its duration and a delay its time: what was drawn before either is
// brought to the terminal first, so that it is seen while the program waits.
TEST(HeadlessRun, TheScreenIsPresentedBeforeAToneAndADelay) {
    Options options;
    options.recordPresentedScreens = true;
    const Result result = run(options, [] {
        platform::screenMemory()[0][0] = {'T', 7};
        platform::playTone(220, 400);
        platform::screenMemory()[0][0] = {'D', 7};
        platform::sleepMs(50);
    });
    ASSERT_EQ(result.events.size(), 3u);
    EXPECT_TRUE(result.events[0].starts_with("present T ")) << result.events[0].substr(0, 20);
    EXPECT_EQ(result.events[1], "tone 220 400");
    EXPECT_TRUE(result.events[2].starts_with("present D ")) << result.events[2].substr(0, 20);
}

TEST(HeadlessRun, ASuccessfulExecEndsTheRun) {
    const Result result = run(Options{}, [] {
        platform::execProgram("quibmnp", {"2"});
        platform::writeStandardOutput("not reached");
    });
    EXPECT_EQ(result.events, (std::vector<std::string>{"exec quibmnp 2"}));
    EXPECT_TRUE(result.execed);
    EXPECT_FALSE(result.crashed);
}

// A run given no clock reads the machine's local time once: it stands still there.
TEST(HeadlessRun, WithoutAClockTheMachineTimeStandsStill) {
    const std::time_t before = std::time(nullptr);
    const Result result = run(Options{}, [] {
        std::tm first = platform::localNow();
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        std::tm second = platform::localNow();
        platform::writeStandardOutput(std::to_string(std::mktime(&first)) + " " + std::to_string(std::mktime(&second)));
    });
    const std::time_t after = std::time(nullptr);
    ASSERT_EQ(result.events.size(), 1u);
    long first = 0, second = 0;
    ASSERT_EQ(std::sscanf(result.events[0].c_str(), "stdout %ld %ld", &first, &second), 2) << result.events[0];
    EXPECT_EQ(first, second);
    EXPECT_GE(first, long(before));
    EXPECT_LE(first, long(after));
}

TEST(HeadlessRun, ACrashIsReported) {
    const Result result = run(Options{}, [] { std::abort(); });
    EXPECT_TRUE(result.crashed);
}

TEST(HeadlessRun, ScreenTextAndAttributeMap) {
    platform::ScreenCells cells{};
    cells[0][0] = {std::uint8_t("ä"_cp[0]), 0x70};
    cells[24][79] = {201, 7};
    const std::string text = platform::headless::screenText(cells);
    EXPECT_EQ(text.substr(0, 3), "ä ");
    EXPECT_EQ(platform::headless::rowText(cells, 24).substr(79), "╔");
    const std::string map = platform::headless::attributeMap(cells, [](int attribute) { return attribute == 7 ? '.' : '#'; });
    EXPECT_EQ(map.size(), 25u * 81u - 1u);
    EXPECT_EQ(map.substr(0, 3), "#..");
}

}  // namespace
