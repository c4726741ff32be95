// Shared by the tests of the checks of typed input and of the dates: the text of the
// message box that a check has shown and of a place on the screen, read from the
// screen's cells (no console needs to run for them), and removing a box again.
#pragma once

#include <string>

#include "console/console.h"
#include "tests/support/headless_runs.h"
#include "tests/support/support.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace messages_fixture {

using testing_support::exact;
using testing_support::ScratchDir;
using testing_support::toUtf8;
using testing_support::typed;
using testing_support::WorkingIn;

// Removes a message box left by the previous case.
inline void forgetMessages() {
    clearScreen(0);
    messageState.messageShown = 0;
}

// The text in the message box at position 0 (row 2) or 1 (row 21), UTF-8; "" when
// none is shown.
inline std::string shownMessage(int position) {
    const auto& row = platform::screenMemory()[19 * position + 3];
    std::string text;
    for (int column = 7; column < platform::screenColumns && row[column].character != 186; ++column)
        text += char(row[column].character);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return toUtf8(text);
}

// One text at its position on the screen, UTF-8.
inline std::string screenText(int row, int column, int width) {
    return testing_support::textAt(platform::screenMemory(), row, column, width);
}

}  // namespace messages_fixture
