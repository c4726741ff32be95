// Shared by the tests of quibdrp: the data files of a scratch directory, annual
// files built from a few varying fields, and a headless run of the whole program
// or of one of its works after the start-up.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/headless.h"
// Before the program state of lists/state.h: GCC's -Wshadow takes the scoped
// enumerator ProgramKind::quibdrp declared after the global quibdrp for a shadow.
#include "core/chaining.h"
#include "core/settings.h"
#include "lists/program.h"
#include "lists/state.h"
#include "startup/startup.h"
#include "tests/support/headless_runs.h"
#include "tests/support/program_files.h"
#include "tests/support/support.h"

namespace quibdrp_fixture {

using namespace testing_support::program_files;
using testing_support::hasEvent;
using testing_support::optionsFor;
using testing_support::padded;
using testing_support::ScratchDir;
using testing_support::toCp437;
using testing_support::toUtf8;
namespace headless = platform::headless;

inline std::string helpFile() {
    return toCp437("301quib.\r\nHilfe zum Ändern\r\n¿\r\n"
                   "310quib.\r\nHilfe zur Rückkehr\r\n¿\r\n");
}

inline void writeDataFiles(const ScratchDir& dir, const Flags& flags = {}) {
    writeStartupFiles(dir, configText(flags));
    dir.write("quib.hlf", helpFile());
}

// The fields in which the reports of these tests differ.
struct Trip {
    std::string_view departure = "02.05.";
    std::string_view name = "Erika Muster";
    std::string_view department = "Vertrieb";
    std::string_view destination = "Hannover";
    std::string_view number = "1";
};

// One report of 1996 in the annual-file form the record writer gives it: a two-day
// domestic trip with 350 km, one breakfast, no further expenses. `blankPadded`: as
// quibdrp hands it over, with the unused countries and expense items in blanks.
inline std::string record(const Trip& trip, bool blankPadded = false) {
    const std::string country = blankPadded ? std::string(20, ' ') : "";
    const std::string expense =
        blankPadded ? std::string(30, ' ') + "^" + std::string(8, ' ') + "^" + std::string(6, ' ') : "^^";
    const bool dotted = trip.departure.size() == 6;
    const std::string back = dotted ? "03" + std::string(trip.departure.substr(2)) : std::string(trip.departure.substr(0, 3)) + "03";
    std::string text = "1996\r\n" + std::string(trip.departure) + "^^^^^" + back + "^" + padded(trip.number, 4) +
                       "\r\n" + padded(trip.name, 30) + "^" + padded(trip.department, 30) + "\r\n" +
                       padded(trip.destination, 60) + "\r\n" + padded("Messebesuch", 60) +
                       "\r\nInland^ 46.00^ 39.00^ 15.00\r\n";
    for (int stretch = 1; stretch < 5; ++stretch) text += country + "^^^\r\n";
    text += "1 ^0 ^^^^^^^^^08.00^17.30\r\n";
    for (int line = 0; line < 20; ++line) text += expense + "\r\n";
    return text + "12000  ^12350  ^0.52 ^15   \r\nn^n^n\r\n267.1^34.83913\xAD";
}

inline std::string annualFile(const std::vector<Trip>& trips) {
    std::string text;
    for (const Trip& trip : trips) text += record(trip);
    return text;
}

inline headless::Result runProgram(const headless::Options& options) {
    return headless::run(options, [] { runQuibdrp(); });
}

// Starts up as the program does, then runs the code.
inline headless::Result runAfterStartup(const headless::Options& options, const std::function<void()>& code) {
    return headless::run(options, [&] {
        loadStartup();
        code();
    });
}

}  // namespace quibdrp_fixture
