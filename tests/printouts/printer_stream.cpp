// The printer stream and its primitives: the bytes that reach the port's file.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/printouts/printout_fixture.h"

using namespace printout_fixture;
using testing_support::ScratchDir;

namespace {

// The bytes body prints between opening and closing the printer.
std::string printedBetweenOpenAndClose(const std::function<void()>& body) {
    // The body is held by reference, which works because printedBy runs it to its end before
    // returning the file's bytes. If the printer does not open, the body is skipped, so nothing is
    // printed.
    return printedBy([&body] {
        if (!openPrinter(printJob("Abrechnung"))) return;
        body();
        closePrinter();
    });
}

struct CodesCase {
    const char* name;
    const char* sequence;
    int codesOn;
    // A std::string and not a C string, since the ZeroSendsNul case expects a single NUL byte,
    // which a C string would end at.
    std::string bytes;
};
// googletest finds this by name and shows the sequence in failure messages in place of a raw byte
// dump of the struct.
void PrintTo(const CodesCase& codes, std::ostream* out) { *out << '"' << codes.sequence << '"'; }

class ControlCodes : public ::testing::TestWithParam<CodesCase> {};

TEST_P(ControlCodes, SendTheBytesOfTheSequence) {
    plainSettings();
    // Set after plainSettings, which resets the settings.
    settings.printerCodesOn = std::int16_t(GetParam().codesOn);
    const char* sequence = GetParam().sequence;
    EXPECT_EQ(printedBetweenOpenAndClose([sequence] { printControlCodes(sequence); }), GetParam().bytes);
}

// A number above 255 is cut to its low byte: 300 - 256 = 44, which is 0x2C. A leading blank stops
// the whole sequence, so neither 27 nor 15 is sent.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ControlCodes,
    ::testing::Values(CodesCase{"EscapeAndCondensed", "27 15 ", 1, "\x1B\x0F"},
                      CodesCase{"CodesOff", "27 15 ", 0, ""}, CodesCase{"EmptyText", "", 1, ""},
                      CodesCase{"LeadingBlank", " 27 15 ", 1, ""},
                      CodesCase{"OneTwoAndThreeDigits", "7 27 100 ", 1, "\x07\x1B\x64"},
                      CodesCase{"AboveByteRangeSendsLowByte", "300 ", 1, "\x2C"},
                      CodesCase{"ZeroSendsNul", "0 ", 1, std::string(1, '\0')},
                      CodesCase{"NoBlankAfterLastNumber", "27 15", 1, "\x1B\x0F"},
                      // " 15" after the second blank is taken as three digits
                      CodesCase{"TwoBlanksBetween", "27  15 ", 1, "\x1B\x0F"},
                      CodesCase{"ShortLastNumberAtTheEnd", "27 1", 1, "\x1B\x01"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PrinterStream, EveryLineEndIsCrLfFollowedByTheMargin) {
    plainSettings();
    settings.leftMarginOn = 1;
    // plainSettings built the margin text before leftMarginOn was set, so it has to be built
    // again.
    buildMarginText();
    const std::string printed = printedBetweenOpenAndClose([] {
        // The margin follows a line end, and the first line has none before it, so it is printed
        // by hand.
        printMargin();
        printTextLine("eins");
        printText("zwei");
        printBlanks(3);
        printBlanks(0);
        printBlanks(-2);
        // "%5.2f" makes " 7.00", so with the three blanks before it four stand after "zwei". Zero
        // and negative counts add none.
        printFormatted("%5.2f", 7.0);
        printLine();
        printFormFeed();
    });
    EXPECT_EQ(printed, "      eins\r\n      zwei    7.00\r\n      \f");
}

TEST(PrinterStream, SeparatorsWithLineCharactersOrHyphensAndAsterisks) {
    for (const int boxLines : {1, 0}) {
        plainSettings();
        settings.boxLinesOnPrint = std::int16_t(boxLines);
        // In code page 437 the line character is one byte, so [0] takes it whole.
        const std::string single(1, boxLines ? "─"_cp[0] : '-');
        const std::string doubled(1, boxLines ? "═"_cp[0] : '*');
        std::string expected;
        for (int i = 0; i < 72; ++i) expected += single;
        expected += "\r\n";
        for (int i = 0; i < 126; ++i) expected += single;
        expected += "\r\n";
        for (int i = 0; i < 126; ++i) expected += doubled;
        expected += "\r\n";
        EXPECT_EQ(printedBetweenOpenAndClose([] {
                      printSeparator();
                      printWideSeparator();
                      printWideDoubleLine();
                  }),
                  expected)
            << "boxLinesOnPrint " << boxLines;
    }
}

TEST(PrinterStream, GermanLettersInCodePage437OrTheSevenBitSet) {
    const auto letters = [] {
        printSmallUUmlaut();
        printCapitalUUmlaut();
        printSharpS();
    };
    plainSettings();
    EXPECT_EQ(printedBetweenOpenAndClose(letters), std::string("üÜß"_cp));
    settings.sevenBitCharset = 1;
    EXPECT_EQ(printedBetweenOpenAndClose(letters), "}]~");
}

TEST(PrinterStream, OpensThePortOfTheSettingForAppending) {
    plainSettings();
    exact(settings.printerPort, "LPT2");
    ScratchDir dir;
    // The earlier line must survive, which shows that opening appends and does not truncate.
    dir.write("lpt2.prn", "earlier\r\n");
    runPrintout(dir, [] {
        if (!openPrinter(printJob("Abrechnung"))) return;
        printTextLine("later");
        closePrinter();
    });
    EXPECT_EQ(dir.read("lpt2.prn"), "earlier\r\nlater\r\n");
    EXPECT_FALSE(dir.exists("lpt1.prn"));
}

TEST(PrinterStream, NothingIsWrittenWithoutAnOpenPrinter) {
    plainSettings();
    ScratchDir dir;
    runPrintout(dir, [] {
        printTextLine("lost");
        printSeparator();
    });
    // Not even an empty file may appear, since the port was never opened.
    EXPECT_FALSE(dir.exists("lpt1.prn"));
}

}  // namespace
