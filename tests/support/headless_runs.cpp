#include "tests/support/headless_runs.h"

namespace testing_support {

std::tm testClock() {
    std::tm time{};
    time.tm_year = 96;
    time.tm_mon = 4;
    time.tm_mday = 3;
    time.tm_hour = 10;
    time.tm_min = 15;
    time.tm_sec = 30;
    return time;
}

platform::headless::Options testOptions(std::string keys) {
    platform::headless::Options options;
    options.keys = std::move(keys);
    options.now = testClock();
    return options;
}

platform::headless::Options optionsFor(const ScratchDir& dir, std::string keys) {
    platform::headless::Options options = testOptions(std::move(keys));
    options.directory = dir.path;
    return options;
}

namespace {

// The texts of the events "<prefix><text>", in order.
std::vector<std::string> eventTexts(const platform::headless::Result& result, std::string_view prefix) {
    std::vector<std::string> texts;
    for (const std::string& event : result.events)
        if (event.starts_with(prefix)) texts.push_back(event.substr(prefix.size()));
    return texts;
}

}  // namespace

// The run records each piece of standard output as an event "stdout <text>".
std::vector<std::string> said(const platform::headless::Result& result) { return eventTexts(result, "stdout "); }

std::vector<std::string> presentedScreens(const platform::headless::Result& result) {
    return eventTexts(result, "present ");
}

bool hasEvent(const platform::headless::Result& result, std::string_view event) {
    for (const std::string& e : result.events)
        if (e == event) return true;
    return false;
}

std::string textAt(const platform::ScreenCells& cells, int row, int column, int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += char(cells[row][column + i].character);
    return toUtf8(bytes);
}

}  // namespace testing_support
