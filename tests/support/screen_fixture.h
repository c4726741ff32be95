// Shared pieces of the screen tests of the runtime and of the programs' dialogs: the
// data files of a start-up in a scratch directory (a test colour set whose roles all
// have their own attribute, named by program_files.h's legend), golden screens,
// and the channel through which code running under the headless console reports
// values back to the test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/headless.h"
#include "console/system.h"
#include "tests/support/headless_runs.h"
#include "tests/support/program_files.h"
#include "tests/support/support.h"

namespace screen_fixture {

using testing_support::hasEvent;
using testing_support::optionsFor;
using testing_support::runIn;
using testing_support::said;
using testing_support::ScratchDir;
using testing_support::textAt;
using testing_support::toCp437;

// Colour set 3, the one in force with the settings below: every role distinct, with
// the attributes of the programs' test colours, so that one legend names them all.
inline constexpr int textAttr = 0x07, inputAttr = 0x0F, boxAttr = 0x30, menuAttr = 0x70;
inline constexpr int promptAttr = 0x1E, messageAttr = 0x4F, titleAttr = 0x71, shadowAttr = 0x08;

inline const char* const colourSets =
    "07 0F 70 70 07 70 70 07 0 Monochrom\n"
    "17 1E 30 70 70 4F 3F 08 1 Blau\n"
    "0A 0E 20 2F 2E 4F 2F 08 2 Grün\n"
    "07 0F 30 70 1E 4F 71 08 3 Prüfsatz\n"
    "70 1F 0F 30 0E 4F 0F 08 7 Grau\n";

// Colour set 3, error signal "kurz", left margin 5, port LPT2.
inline const char* const settingsLine =
    "0 1 1 1 0 1 3 0 1 0 1 1 0 1 1 ^27 69 ^27 70 ^15 ^18 ^5^LPT2^15¡";

inline const char* const headerFile = "Muster GmbH, Musterweg 1¡Telefon 01234 5678¡";

// The start-up files with these settings (UTF-8 here), header and colour sets.
inline void writeStartupFiles(const ScratchDir& dir, const std::string& settings = settingsLine) {
    testing_support::program_files::writeStartupFiles(dir, toCp437(settings), colourSets, headerFile);
}

// The screen's text and its attribute map against tests/golden/common/<name>.txt/.attr.
inline void expectScreen(const std::string& name, const platform::ScreenCells& cells) {
    namespace headless = platform::headless;
    testing_support::expectGolden("common/" + name + ".txt", headless::screenText(cells) + "\n");
    testing_support::expectGolden("common/" + name + ".attr", headless::attributeMap(cells, testing_support::program_files::attributeLegend) + "\n");
}

// Inside a headless run: hands a value (CP437) to the test as a line of standard
// output, which the run records in UTF-8 and said() gives back.
inline void say(const std::string& text) { platform::writeStandardOutput(text); }

}  // namespace screen_fixture
