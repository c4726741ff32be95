// What the start-up reads and sets: quib.cfg, quib.knd and quib.frb, the printer
// ports the machine offers and the colour set of a monochrome screen.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "printouts/printroutes.h"
#include "startup/startup.h"
#include "tests/support/screen_fixture.h"
#include "ui/screen.h"

using namespace screen_fixture;
namespace headless = platform::headless;

namespace {

// Inside a run: the fifteen numbers, the seven texts and the colour set in force.
std::string settingNumbers() {
    std::string numbers;
    for (std::int16_t n : {settings.multipleTravellers, settings.domesticOvernightAllowance, settings.reportNumbers,
                           settings.routeAndMileage, settings.receiptNumbers, settings.dottedDateFormat,
                           settings.colourSet, settings.printerCodesOn, settings.leftMarginOn,
                           settings.sevenBitCharset, settings.boxLinesOnPrint, settings.errorSignalMode,
                           settings.immediatePrint, settings.vatSplit, settings.printReturnDate})
        numbers += (numbers.empty() ? "" : " ") + std::to_string(n);
    return numbers;
}

std::string settingTexts() {
    return std::string(settings.boldOnCodes) + "|" + settings.boldOffCodes + "|" + settings.condensedOnCodes + "|" +
           settings.condensedOffCodes + "|" + settings.leftMargin + "|" + settings.printerPort + "|" +
           settings.defaultVatRate;
}

std::string colourSetInForce() {
    std::string text;
    for (int role : std::initializer_list<int>{colours.text, colours.input, colours.box, colours.menu, colours.prompt,
                                               colours.message, colours.title, colours.shadow, colours.border})
        text += std::to_string(role) + " ";
    return text + colours.description;
}

using Fields = std::vector<std::string>;

}  // namespace

TEST(Startup, ReadsSettingsHeaderAndColourSetThree) {
    ScratchDir dir;
    writeStartupFiles(dir);
    auto options = optionsFor(dir);
    options.printerPorts = 2;
    const auto result = headless::run(options, [] {
        loadStartup();
        say(settingNumbers());
        say(settingTexts());
        say(std::string("[") + settings.marginText + "] " + headerLines.line1 + " | " + headerLines.line2);
        say(colourSetInForce());
        say(std::to_string(countOffered(machine.printerPorts)) + " " + std::to_string(machine.monochrome));
    });
    const Fields expected = {"0 1 1 1 0 1 3 0 1 0 1 1 0 1 1", "27 69 |27 70 |15 |18 |5|LPT2|15",
                             "[      ] Muster GmbH, Musterweg 1 | Telefon 01234 5678",
                             "7 15 48 112 30 79 113 8 3 Prüfsatz", "2 0"};
    EXPECT_EQ(said(result), expected);
}

TEST(Startup, OnePrinterPortIsAlwaysLpt1) {
    for (const auto& [ports, port] : {std::pair{1, "LPT1"}, std::pair{0, "LPT2"}, std::pair{3, "LPT2"}}) {
        ScratchDir dir;
        writeStartupFiles(dir);
        auto options = optionsFor(dir);
        options.printerPorts = ports;
        const auto result = headless::run(options, [] {
            loadStartup();
            say(settings.printerPort);
        });
        EXPECT_EQ(said(result), Fields{port}) << ports;
    }
}

TEST(Startup, ShortOrDamagedSettingsKeepTheirInitialValues) {
    struct Case {
        const char* file;
        const char* numbers;
        const char* texts;
    };
    const Case cases[] = {
        {"", "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "||||||"},
        {"1 1 0", "1 1 0 0 0 0 0 0 0 0 0 0 0 0 0", "||||||"},
        {"1 0 1 0 1 0 0 0 1 0 1 2 0 0 1 ^27 69^27", "1 0 1 0 1 0 0 0 1 0 1 2 0 0 1", "27 69|27|||||"},
        {"1 x 1 ^a^b", "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "a|b|||||"},
        {"0x10 010 -1", "16 8 -1 0 0 0 0 0 0 0 0 0 0 0 0", "||||||"},
        {"0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ^" "0123456789012345678901234567890123456789ABCDEF^^^^123456^LPT3xxxx^1234567890",
         "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "0123456789012345678901234567890123456789||||12|LPT3xx|12345"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        writeStartupFiles(dir, c.file);
        auto options = optionsFor(dir);
        options.printerPorts = 3;
        const auto result = headless::run(options, [] {
            loadStartup();
            say(settingNumbers());
            say(settingTexts());
        });
        EXPECT_FALSE(result.crashed) << c.file;
        EXPECT_EQ(said(result), (Fields{c.numbers, c.texts})) << c.file;
    }
}

TEST(Startup, ColourFileLinesAndDescriptions) {
    struct Case {
        const char* frb;
        int colourSet;
        const char* expected;  // text input box ... border description
    };
    const Case cases[] = {
        // The set is the line of the setting; lines before it are read over.
        {"01 02 03 04 05 06 07 08 1 Eins\n11 12 13 14 15 16 17 18 2 Zwei\n", 1, "17 18 19 20 21 22 23 24 2 Zwei"},
        // A missing line keeps the one before.
        {"01 02 03 04 05 06 07 08 1 Eins\n", 3, "1 2 3 4 5 6 7 8 1 Eins"},
        // A description longer than 15 characters is cut; the next line is still found.
        {"01 02 03 04 05 06 07 08 1 Beschreibung zu lang\n11 12 13 14 15 16 17 18 2 Zwei\n", 1,
         "17 18 19 20 21 22 23 24 2 Zwei"},
        {"01 02 03 04 05 06 07 08 1 Beschreibung zu lang\n", 0, "1 2 3 4 5 6 7 8 1 Beschreibung zu"},
        // A short line after a whole set: the values found are taken, the others stay.
        {"01 02 03 04 05 06 07 08 1 Eins\n11 12 13\n", 1, "17 18 19 4 5 6 7 8 1 Eins"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        writeStartupFiles(dir, "0 0 0 0 0 1 " + std::to_string(c.colourSet) + " 0 0 0 0 0 0 0 0 ^^^^^^^¡");
        dir.write("quib.frb", c.frb);
        const auto result = runIn(dir, "", [] {
            loadStartup();
            say(colourSetInForce());
        });
        EXPECT_EQ(said(result), Fields{c.expected}) << c.frb;
    }
}

TEST(Startup, MissingFilesAreFatalAndNamed) {
    for (const char* missing : {"quib.cfg", "quib.knd", "quib.frb"}) {
        ScratchDir dir;
        writeStartupFiles(dir);
        std::remove(dir.file(missing).c_str());
        const auto result = runIn(dir, "{Enter}", [] { loadStartup(); });
        EXPECT_EQ(result.exitCode, 3) << missing;
        EXPECT_NE(headless::rowText(result.finalScreen.cells, 2).find("Programmabbruch"), std::string::npos);
    }
}

TEST(ProgramFrame, MonochromeScreenUsesColourSetZero) {
    ScratchDir dir;
    writeStartupFiles(dir);
    auto options = optionsFor(dir);
    options.monochrome = true;
    const auto result = headless::run(options, [] {
        loadStartup();
        say(std::to_string(settings.colourSet) + " " + std::to_string(colours.box) + " " +
            colours.description);
    });
    EXPECT_EQ(said(result), std::vector<std::string>{"0 112 Monochrom"});
}
