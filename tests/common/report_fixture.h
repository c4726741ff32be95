// Shared by the tests of numbers, checks, dates, the report files and the
// allowances: the scratch directory as the current directory (where the data files
// are opened), typed and stored field texts, and the text of the message box that a
// check has shown.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "ui/messages.h"
#include "console/console.h"
#include "console/headless.h"
#include "core/report.h"
#include "core/settings.h"
#include "tests/support/headless_runs.h"
#include "tests/support/support.h"
#include "ui/screen.h"

namespace report_fixture {

using testing_support::exact;
using testing_support::padded;
using testing_support::ScratchDir;
using testing_support::toCp437;
using testing_support::toUtf8;
using testing_support::typed;
using testing_support::WorkingIn;

// Lines joined by CR LF, as the text-mode stream writes them; no line end at the end.
inline std::string dosLines(std::initializer_list<std::string> lines) {
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : "\r\n") + line;
    return joined;
}

// Runs body headless in the directory with the file failures wired to the fatal
// file dialog, as the start-up wires them; when it ended in that dialog with exit
// code 3, the dialog's first line (UTF-8), else "".
inline std::string fatalDialogLine(const ScratchDir& dir, const std::function<void()>& body) {
    const auto result = platform::headless::run(testing_support::optionsFor(dir, "{Snap}{Enter}"), [&body] {
        installFileFailureHandler(fatalFileDialog);
        body();
    });
    if (!result.exited || result.exitCode != 3 || result.snapshots.size() != 1) return "";
    return platform::headless::rowText(result.snapshots[0].cells, 11);
}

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

}  // namespace report_fixture
