// Helpers for tests that run code on the headless console: the options of a run in
// a scratch directory, what the code said on standard output, the events the run
// recorded, and the text of screen cells.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/headless.h"
#include "tests/support/support.h"

namespace testing_support {

// The clock of the tests' runs, standing still: Friday 3 May 1996, 10:15:30, the
// date every golden screen and printout shows.
std::tm testClock();
// A headless run on the tests' clock in the current directory with the key script.
platform::headless::Options testOptions(std::string keys = "");
// A headless run on the tests' clock in the scratch directory with the key script.
platform::headless::Options optionsFor(const ScratchDir& dir, std::string keys = "");
// Runs body headless in the scratch directory with the key script.
inline platform::headless::Result runIn(const ScratchDir& dir, const std::string& keys,
                                        const std::function<void()>& body) {
    return platform::headless::run(optionsFor(dir, keys), body);
}

// What the code of the run wrote through platform::writeStandardOutput, one entry
// for each call, in order (UTF-8).
std::vector<std::string> said(const platform::headless::Result& result);

// With Options::recordPresentedScreens: the screen text at each presentScreen().
std::vector<std::string> presentedScreens(const platform::headless::Result& result);

bool hasEvent(const platform::headless::Result& result, std::string_view event);

// The text of `count` cells from (row, column) on, in UTF-8.
std::string textAt(const platform::ScreenCells& cells, int row, int column, int count);

}  // namespace testing_support
