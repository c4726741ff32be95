// Shared by the tests of the report files, the rule sets and the allowances: the
// scratch directory as the current directory (where the data files are opened),
// typed and stored field texts, and the file that a file failure names.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/headless.h"
#include "console/system.h"
#include "core/datafiles.h"
#include "core/report.h"
#include "core/settings.h"
#include "tests/support/headless_runs.h"
#include "tests/support/support.h"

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

// Runs body headless in the directory with the file failures wired to a hook that
// names the file ("Datei quib.fkt") on standard output, where the start-up wires the
// fatal file dialog; when it ended there with exit code 3, that line (UTF-8), else "".
inline std::string fatalFailureLine(const ScratchDir& dir, const std::function<void()>& body) {
    const auto result = platform::headless::run(testing_support::optionsFor(dir), [&body] {
        installFileFailureHandler([](std::string_view fileName) {
            platform::writeStandardOutput("Datei " + std::string(fileName));
        });
        body();
    });
    const std::vector<std::string> said = testing_support::said(result);
    if (!result.exited || result.exitCode != 3 || said.size() != 1) return "";
    return said[0];
}

}  // namespace report_fixture
