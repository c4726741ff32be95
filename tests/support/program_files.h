// What the tests of the three programs share: the start-up data files of a scratch
// directory (settings, header, colours with one attribute per role, per diem
// factors), and the helpers that turn a headless screen into golden text or report
// values of a run on its standard output.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "console/headless.h"
#include "console/system.h"
#include "tests/support/headless_runs.h"
#include "tests/support/support.h"

namespace testing_support::program_files {

namespace headless = platform::headless;

// The settings that shape these screens; everything else fixed.
struct Flags {
    int multipleTravellers = 1;
    int domesticOvernightAllowance = 0;
    int reportNumbers = 1;
    int routeAndMileage = 1;
    int dottedDateFormat = 1;
    int immediatePrint = 0;
    int receiptNumbers = 0;
};

// quib.cfg: colour set 0, short error tones (so that they are recorded), default
// VAT rate 15.
inline std::string configText(const Flags& flags) {
    char text[160];
    std::snprintf(text, sizeof text, "%d %d %d %d %d %d 0 0 0 0 1 1 %d 0 1 ^27 69 ^27 70 ^15 ^18 ^5^LPT1^15¡",
                  flags.multipleTravellers, flags.domesticOvernightAllowance, flags.reportNumbers,
                  flags.routeAndMileage, flags.receiptNumbers, flags.dottedDateFormat, flags.immediatePrint);
    return toCp437(text);
}

// Colour set 0 with a distinct attribute for every role, named by attributeLegend.
inline constexpr std::string_view colourLine = "07 0F 30 70 1E 4F 71 08 0 Prüfung\r\n";

inline char attributeLegend(int attribute) {
    switch (attribute) {
    case 0x07: return '.';  // text
    case 0x0F: return 'I';  // input
    case 0x30: return 'B';  // box
    case 0x70: return 'M';  // menu
    case 0x1E: return 'P';  // prompt
    case 0x4F: return 'E';  // message
    case 0x71: return 'T';  // title
    case 0x08: return 'S';  // shadow
    default: return '?';
    }
}

// The per diem factors of the delivered file: positions 0 to 24.
inline constexpr std::string_view factorFile =
    "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0.3\r\n0.3\r\n0.5\r\n0.5\r\n0.8\r\n0.8\r\n"
    "1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n";

inline constexpr std::string_view headerFileText = "Prüfstelle GmbH¡Teststraße 1, 12345 Musterstadt¡";

// What every start-up of the tests reads: quib.cfg with `config` (CP437), the
// address header and the colour sets (UTF-8 here), and the per diem factors.
inline void writeStartupFiles(const ScratchDir& dir, const std::string& config,
                              std::string_view colours = colourLine, std::string_view header = headerFileText) {
    dir.write("quib.cfg", config);
    dir.write("quib.knd", toCp437(header));
    dir.write("quib.frb", toCp437(colours));
    dir.write("quib.fkt", factorFile);
}

// What the screen code wrote to standard output (the tests report state there).
inline std::string printed(const headless::Result& result) {
    std::string text;
    for (const std::string& line : testing_support::said(result)) text += line;
    return text;
}

// Inside the screen code: a value as a line "label=[value]" of standard output,
// which the run records in UTF-8 (the value is CP437) and printed() gives back.
inline void print(std::string_view label, std::string_view value) {
    platform::writeStandardOutput(std::string(label) + "=[" + std::string(value) + "]\n");
}

inline void print(std::string_view label, int value) { print(label, std::to_string(value)); }

// A screen for a golden file: the text, an empty line, the attribute map.
inline std::string screenWithColours(const headless::Snapshot& snapshot) {
    return headless::screenText(snapshot.cells) + "\n\n" +
           headless::attributeMap(snapshot.cells, attributeLegend) + "\n";
}

inline std::string row(const headless::Snapshot& snapshot, int rowNumber) {
    return headless::rowText(snapshot.cells, rowNumber);
}

// The text of `width` cells of a row from `column` on.
inline std::string cells(const headless::Snapshot& snapshot, int rowNumber, int column, int width) {
    return testing_support::textAt(snapshot.cells, rowNumber, column, width);
}

// The attribute legend letters of `width` cells of a row.
inline std::string colourCells(const headless::Snapshot& snapshot, int rowNumber, int column, int width) {
    std::string letters;
    for (int c = column; c < column + width; ++c)
        letters += attributeLegend(snapshot.cells[rowNumber][c].attribute);
    return letters;
}

}  // namespace testing_support::program_files
