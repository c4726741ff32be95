// Shared by the tests of quibmnp's main menu, entry flow, page 1 and country table:
// the data files of a scratch directory, a headless run that starts the program
// the way main() does (or starts up and then calls one screen), and the helpers
// that turn a screen into golden text.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "core/allowances.h"
#include "console/headless.h"
#include "console/system.h"
#include "core/report.h"
#include "core/settings.h"
#include "entry/menu.h"
#include "entry/state.h"
#include "startup/startup.h"
#include "tests/support/headless_runs.h"
#include "tests/support/program_files.h"
#include "tests/support/support.h"
#include "ui/screen.h"

namespace quibmnp_fixture {

using namespace testing_support::program_files;
using testing_support::hasEvent;
using testing_support::optionsFor;
using testing_support::padded;
using testing_support::ScratchDir;
using testing_support::toCp437;
using testing_support::toUtf8;
namespace headless = platform::headless;

// The first line is the one-day domestic record. "Neuseeland" has no "_" in its
// name field, "Schweiz" no VAT; "Inlandsflug" begins like "Inland".
inline constexpr std::string_view countryLines[] = {
    "Eintägig (Inland)___ 35.00   0.00  15.00",
    "Inland______________ 46.00  39.00  15.00",
    "Inlandsflug_________ 10.00  10.00  15.00",
    "Ägypten_____________ 48.00 100.00   0.00",
    "Belgien_____________ 70.00 120.00   0.00",
    "Frankreich__________ 78.00  60.00   7.50",
    "Neu Seeland         103.00 150.00   0.00",
    "Österreich__________ 60.00  80.00  10.00",
    "Schweiz_____________ 84.00 115.00   0.00",
};

inline std::string countryFile() {
    std::string text;
    for (std::string_view line : countryLines) text += toCp437(line) + "\r\n";
    return text;
}

inline std::string helpFile() {
    return toCp437("201quib.\r\nHilfe zu Punkt 1\r\n¿\r\n"
                   "208quib.\r\nHilfe zu Ende\r\n¿\r\n"
                   "410quib.\r\nHilfe zum Land der Abreise\r\n¿\r\n"
                   "414quib.\r\nHilfe zum neuen Land\r\n¿\r\n");
}

inline void writeDataFiles(const ScratchDir& dir, const Flags& flags = {}) {
    writeStartupFiles(dir, configText(flags));
    dir.write("quib.hlf", helpFile());
    dir.write("quib.lnd", countryFile());
}

// Key scripts from the main menu through page 1 with the default Flags.
namespace keys {
// Menu item 1; the proposed number, name, department, purpose and destination.
inline const std::string traveller =
    "1{Enter}Erika Muster{Enter}Vertrieb{Enter}Messebesuch{Enter}Hannover{Enter}";
// 350 km at 0.52 DM with 15 % VAT.
inline const std::string km = "12000{Enter}12350{Enter}0,52{Enter}15{Enter}";
// "Inland" (an empty field), the proposed year 1996, 2 May at 08.00: on to field 14.
inline const std::string departure = "{Enter}{Enter}2 5{Enter}8{Enter}";
// Up to the first "Neues Land" field.
inline const std::string toRoute = traveller + km + departure;
// No further country, back on 3 May at 17.30 (field 24 is skipped): on to field 25.
inline const std::string domesticReturn = "{Enter}3 5{Enter}17 3{Enter}";
// One breakfast, no main meal: page 1 complete, the summary asks.
inline const std::string meals = "1{Enter}{Enter}";
}  // namespace keys

// The record of the domestic two-day trip of `keys` (Erika Muster, 2 May 08.00 to
// 3 May 17.30, 350 km, one breakfast) in the annual-file form. `blankPadded`: as
// quibdrp hands it over, with the unused countries and expense items in blanks.
inline std::string domesticTripRecord(std::string_view destination, bool blankPadded = false) {
    const std::string country = blankPadded ? std::string(20, ' ') : "";
    const std::string expense =
        blankPadded ? std::string(30, ' ') + "^" + std::string(8, ' ') + "^" + std::string(6, ' ') : "^^";
    std::string text = "1996\r\n02.05.^^^^^03.05.^1   \r\n" + padded("Erika Muster", 30) + "^" +
                       padded("Vertrieb", 30) + "\r\n" + padded(destination, 60) + "\r\n" +
                       padded("Messebesuch", 60) + "\r\nInland^ 46.00^ 39.00^ 15.00\r\n";
    for (int stretch = 1; stretch < 5; ++stretch) text += country + "^^^\r\n";
    text += "1 ^0 ^^^^^^^^^08.00^17.30\r\n";
    for (int line = 0; line < 20; ++line) text += expense + "\r\n";
    return text + toCp437("12000  ^12350  ^0.52 ^15   \r\nn^n^n\r\n267.1^34.83913¡");
}

// The whole program as main() runs it, with its start argument (nullptr for none).
inline headless::Result runProgram(const headless::Options& options, const char* argument) {
    const std::string kept = argument != nullptr ? argument : "";
    const bool hasArgument = argument != nullptr;
    return headless::run(options, [&] { runQuibmnp(hasArgument ? kept.c_str() : nullptr); });
}

// Starts up as the program does, then runs the screen code.
inline headless::Result runScreen(const headless::Options& options, const std::function<void()>& screen) {
    return headless::run(options, [&] {
        loadStartup();
        screen();
    });
}

}  // namespace quibmnp_fixture
