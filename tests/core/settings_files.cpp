// The field reader, data file names, the report year, the margin text and the
// umlaut translation (quib.cfg, quib.knd and quib.frb at start-up: tests/startup).
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

#include "core/settings.h"
#include "tests/support/support.h"

using testing_support::ScratchDir;
using testing_support::toCp437;
using testing_support::toUtf8;
using testing_support::WorkingIn;

namespace {

// Reads fields from quib.tst with a buffer of `size` bytes until the end of the file.
std::vector<std::string> readFields(const std::string& bytes, std::size_t size, const char* mode = "r") {
    ScratchDir dir;
    dir.write("quib.tst", bytes);
    const WorkingIn here(dir);
    std::vector<std::string> fields;
    // Slot 0 is the one opened here and closed at the end.
    EXPECT_EQ(openDataFile("tst", mode, OnFailure::reportIt, 0), 0);
    char buffer[90];
    // Fills the buffer with a known byte, so that the check of buffer[size] after each read shows
    // a write past the span. This needs size to stay below 90.
    std::memset(buffer, '#', sizeof buffer);
    // The guard ends the loop after 20 reads if a faulty reader never reaches the end of the file.
    for (int guard = 0; guard < 20 && !fieldFileAtEnd(); ++guard) {
        readField(std::span<char>(buffer, size));
        fields.push_back(buffer);
        EXPECT_EQ(buffer[size], '#') << "written past the buffer";
    }
    // A read at the end of the file must leave the buffer as it was, so each expected list closes
    // with "unchanged".
    std::strcpy(buffer, "unchanged");
    readField(std::span<char>(buffer, size));
    fields.push_back(buffer);
    closeDataFile(0);
    return fields;
}

using Fields = std::vector<std::string>;

}  // namespace

TEST(ReadField, EndsAtLineEndsCaretAndRecordEnd) {
    // The ¡ is byte AD in code page 437, the record terminator: it ends "def" and no empty field
    // follows it.
    EXPECT_EQ(readFields(toCp437("abc^def¡"), 10), (Fields{"abc", "def", "unchanged"}));
    EXPECT_EQ(readFields("a\nb\r\nc", 10), (Fields{"a", "b", "c", "unchanged"}));
    // In "rb" the CR and the LF each end a field: "a", then an empty one, then another empty one
    // up to the caret. In "r" above, the pair counts as one line end.
    EXPECT_EQ(readFields("a\r\n^b", 10, "rb"), (Fields{"a", "", "", "b", "unchanged"}));
    EXPECT_EQ(readFields("", 10), (Fields{"unchanged"}));
    EXPECT_EQ(readFields("^^", 10), (Fields{"", "", "unchanged"}));
}

TEST(ReadField, CutsALongFieldAndSkipsItsRest) {
    // Four bytes hold three characters and the closing NUL; "defg" is dropped up to its caret, so
    // the next read starts at "xy".
    EXPECT_EQ(readFields("abcdefg^xy^", 4), (Fields{"abc", "xy", "unchanged"}));
    EXPECT_EQ(readFields("abcdefg", 1), (Fields{"", "unchanged"}));
}

TEST(DataFiles, NamesAndOpening) {
    char name[10];
    dataFileName("cfg", name);
    EXPECT_STREQ(name, "quib.cfg");
    dataFileName("93", name);
    EXPECT_STREQ(name, "quib.93");
    // Four characters of the extension are kept: "quib." plus four plus the NUL fills the ten
    // bytes of name.
    dataFileName("abcdef", name);
    EXPECT_STREQ(name, "quib.abcd");
    ScratchDir dir;
    const WorkingIn here(dir);
    // With returnIt a missing file gives 1 and leaves the slot null; mode "w" then creates it.
    EXPECT_EQ(openDataFile("xyz", "r", OnFailure::returnIt, 2), 1);
    EXPECT_EQ(openFiles.slot[2], nullptr);
    EXPECT_EQ(openDataFile("xyz", "w", OnFailure::returnIt, 2), 0);
    EXPECT_NE(openFiles.slot[2], nullptr);
    closeAllFiles();
    EXPECT_EQ(openFiles.slot[2], nullptr);
    EXPECT_TRUE(dir.exists("quib.xyz"));
}

TEST(MarginText, BlanksForTheMarginOnlyWhenItIsOn) {
    struct Case {
        int on;
        const char* margin;
        const char* expected;
    };
    // The text is one blank longer than the margin: 5 gives six, an empty margin counts as 0 and
    // gives one. 99 gives the same 16 blanks as 15, and -3 gives none.
    const Case cases[] = {{1, "1", "  "},  {1, "5", "      "}, {1, "15", "                "},
                          {0, "5", ""},    {1, "", " "},       {1, "99", "                "},
                          {1, "-3", ""}};
    for (const Case& c : cases) {
        settings.leftMarginOn = std::int16_t(c.on);
        std::strcpy(settings.leftMargin, c.margin);
        buildMarginText();
        EXPECT_STREQ(settings.marginText, c.expected) << c.on << " " << c.margin;
    }
    resetSettingsState();
}

TEST(TranslateChars, PositionsOfTheFromSetGiveTheToSetCharacters) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    };
    // A character whose position lies past the end of the to set becomes a blank, as b and c do
    // with "x". For a character listed twice the first position counts, so "aab" gives "xxb".
    const Case cases[] = {
        {"Müller", "äöüÄÖÜß", "{|}[\\]~", "M}ller"},
        {"Straße Öl Äpfel", "äöüÄÖÜß", "{|}[\\]~", "Stra~e \\l [pfel"},
        {"M}ller [", "{|}[\\]~", "äöüÄÖÜß", "Müller Ä"},
        {"abcabc", "abc", "x", "x  x  "},
        {"aab", "aa", "xy", "xxb"},
        {"", "abc", "xyz", ""},
    };
    for (const Case& c : cases) {
        char text[40];
        // In code page 437 each umlaut is one byte, so positions in the two sets correspond; in
        // UTF-8 they would not.
        std::strcpy(text, toCp437(c.text).c_str());
        translateChars(text, toCp437(c.from), toCp437(c.to));
        EXPECT_EQ(toUtf8(text), c.expected) << c.text;
    }
}

TEST(TranslateChars, PrinterCharsetOnlyWithSevenBitsSet) {
    for (int sevenBit : {0, 1}) {
        settings.sevenBitCharset = std::int16_t(sevenBit);
        char text[20];
        std::strcpy(text, toCp437("Müller").c_str());
        toPrinterCharset(text);
        EXPECT_EQ(toUtf8(text), sevenBit ? "M}ller" : "Müller");
        fromPrinterCharset(text);
        EXPECT_EQ(toUtf8(text), "Müller");
    }
    resetSettingsState();
}

TEST(SetReportYear, ExtensionAndLeapYear) {
    // 1900, 2000 and 2100 share the extension "00" but differ in the leap day, so it has to come
    // from all four digits.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1993", "93", 0}, {"1996", "96", 1}, {"2000", "00", 1}, {"1900", "00", 0}, {"2100", "00", 0},
        {"2079", "79", 0}, {"1980", "80", 1}};
    for (const auto& [year, extension, leap] : cases) {
        setReportYear(year);
        EXPECT_STREQ(reportYear.extension, extension) << year;
        EXPECT_EQ(reportYear.isLeapYear, leap) << year;
    }
    resetSettingsState();
}
