// The delivered data files as the build puts them into the package: code page 437,
// the line ends of their format and the field layouts that the readers rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "tests/support/support.h"

namespace {

const char endMark = "¡"_cp[0];               // ends a field in every text file
const std::string pageEnd("¿"_cp);             // the end line of a help page

std::string packageFile(const std::string& name) {
    std::ifstream in(testing_support::packageDir() + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name << " is missing from the package";
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The lines of a file whose every line ends in CR LF; a bare CR or LF, a control
// byte (Ctrl+Z would end a text-mode read) or a missing last line end fails the test.
std::vector<std::string> crLfLines(const std::string& name) {
    const std::string bytes = packageFile(name);
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            lines.push_back(line);
            line.clear();
            ++i;
        } else {
            EXPECT_GE(byte, 0x20) << name << ": control byte in line " << lines.size() + 1;
            line += char(byte);
        }
    }
    EXPECT_TRUE(line.empty()) << name << ": the last line has no CR LF";
    return lines;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::stringstream in(text);
    for (std::string field; std::getline(in, field, separator);) fields.push_back(field);
    return fields;
}

bool matches(const std::string& text, const std::string& pattern) {
    return std::regex_match(text, std::regex(pattern));
}

TEST(DataFiles, SettingsHaveFifteenNumbersAndSevenTextsOnOneLine) {
    const std::string cfg = packageFile("quib.cfg");
    const std::string text = std::string("[^^\r\n") + endMark + "]*";
    const std::string layout = "(-?[0-9]+ ){15}(\\^" + text + "){4}\\^" + text + "\\^" + text + "\\^" + text + endMark;
    ASSERT_TRUE(matches(cfg, layout)) << testing_support::toUtf8(cfg);

    const std::size_t textsStart = cfg.find('^');
    const std::vector<std::string> numbers = split(cfg.substr(0, textsStart), ' ');
    const std::vector<std::string> texts = split(cfg.substr(textsStart + 1, cfg.size() - textsStart - 2), '^');
    ASSERT_EQ(numbers.size(), 15u);
    ASSERT_EQ(texts.size(), 7u);
    const int colourSet = std::atoi(numbers[6].c_str());
    EXPECT_TRUE(colourSet >= 0 && colourSet <= 8) << colourSet;
    for (int code = 0; code < 4; ++code)
        EXPECT_TRUE(matches(texts[code], "([0-9]{1,3} )*")) << "printer codes " << texts[code];
    const int margin = std::atoi(texts[4].c_str());
    EXPECT_TRUE(matches(texts[4], "[0-9]{1,2}") && margin >= 1 && margin <= 15) << texts[4];
    EXPECT_TRUE(matches(texts[5], "LPT[123]")) << texts[5];
    EXPECT_TRUE(matches(texts[6], "[0-9]+(\\.[0-9]+)?")) << texts[6];
}

TEST(DataFiles, AddressHeaderHasTwoFieldsEndedByTheEndMark) {
    const std::string knd = packageFile("quib.knd");
    ASSERT_FALSE(knd.empty());
    EXPECT_EQ(knd.back(), endMark);
    const std::vector<std::string> lines = split(knd, endMark);
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines)
        EXPECT_TRUE(matches(line, "[^^\r\n]{1,72}")) << testing_support::toUtf8(line);
}

struct ColourSet {
    std::vector<int> attributes;  // text, input, box, menu, prompt, message, title, shadow
    std::string description;
};

enum Role { text, input, box, menu, prompt, message, title, shadow };

ColourSet parseColourSet(const std::string& line) {
    ColourSet set;
    std::smatch parts;
    const std::string layout = "(([0-9A-Fa-f]{1,2} ){8})[0-9]+ (.{1,15})";
    if (!std::regex_match(line, parts, std::regex(layout))) {
        ADD_FAILURE() << "colour set line " << testing_support::toUtf8(line);
        return set;
    }
    for (const std::string& value : split(parts[1].str(), ' '))
        set.attributes.push_back(int(std::strtol(value.c_str(), nullptr, 16)));
    set.description = parts[3].str();
    return set;
}

TEST(DataFiles, NineColourSetsKeepTheRolesApart) {
    const std::vector<std::string> lines = crLfLines("quib.frb");
    ASSERT_EQ(lines.size(), 9u);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const ColourSet set = parseColourSet(lines[k]);
        ASSERT_EQ(set.attributes.size(), 8u) << "set " << k;
        const auto& a = set.attributes;
        EXPECT_NE(a[input], a[text]) << "set " << k << ": values must stand out from labels";
        EXPECT_NE(a[input], a[menu]) << "set " << k << ": the menu bar must stand out";
        EXPECT_NE(a[menu], a[text]) << "set " << k << ": the field being edited must stand out";
        EXPECT_NE(a[message], a[text]) << "set " << k << ": message boxes must stand out";
        for (int attribute : a) EXPECT_LT(attribute, 0x80) << "set " << k << ": blinking attribute";
    }
    const std::vector<int> monochromeSafe = {0x00, 0x01, 0x07, 0x08, 0x09, 0x0F, 0x70};
    for (int attribute : parseColourSet(lines[0]).attributes)
        EXPECT_NE(std::find(monochromeSafe.begin(), monochromeSafe.end(), attribute), monochromeSafe.end())
            << "set 0 is shown on monochrome screens; attribute " << std::hex << attribute;
}

// Every page key that the screens pass to the help viewer, after the merging of
// repeated fields, and the pages of today's rules where their screens differ.
std::vector<std::string> helpKeysOfTheScreens() {
    std::vector<std::string> keys;
    const std::vector<std::pair<int, int>> ranges = {{101, 116}, {201, 208}, {301, 315}, {401, 415},
                                                     {422, 426}, {435, 437}, {496, 496}};
    for (const auto& [first, last] : ranges)
        for (int number = first; number <= last; ++number) keys.push_back(std::to_string(number) + "quib.");
    for (const int number : {408, 409, 410, 411, 414, 415, 422, 423, 424, 425, 436, 437, 496})
        keys.push_back(std::to_string(number) + "euro.");
    return keys;
}

TEST(DataFiles, HelpPagesExistOnceAndFitTheirWindow) {
    const std::vector<std::string> lines = crLfLines("quib.hlf");
    std::map<std::string, int> linesOfPage;
    std::string page;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find_first_of(std::string("^") + endMark), std::string::npos)
            << "field terminator in " << testing_support::toUtf8(line);
        if (matches(line, "[0-9]+(quib|euro)\\.")) {
            EXPECT_TRUE(page.empty()) << page << " has no end line";
            EXPECT_EQ(linesOfPage.count(line), 0u) << line << " appears twice";
            page = line;
            linesOfPage[page] = 0;
        } else if (line == pageEnd) {
            EXPECT_FALSE(page.empty()) << "end line outside a page";
            page.clear();
        } else if (!page.empty()) {
            ++linesOfPage[page];
            // Columns 4 to 58: a blank stays between the text and the frame at 60.
            EXPECT_LE(line.size(), 55u) << page << ": " << testing_support::toUtf8(line);
        }
    }
    EXPECT_TRUE(page.empty()) << page << " has no end line";
    for (const std::string& key : helpKeysOfTheScreens()) {
        ASSERT_EQ(linesOfPage.count(key), 1u) << key << " is missing";
        EXPECT_GE(linesOfPage[key], 1) << key;
        EXPECT_LE(linesOfPage[key], 19) << key;
    }
}

struct CountryLine {
    std::string name;
    bool valid = false;
};

CountryLine parseCountryLine(const std::string& line) {
    CountryLine country;
    const char* rate = " *[0-9]+(\\.[0-9]+)?";
    country.valid = line.size() >= 40 && matches(line.substr(0, 20), "[^_ ]([^_]*[^_ ])?_*") &&
                    matches(line.substr(20, 6), rate) && line[26] == ' ' && matches(line.substr(27, 6), rate) &&
                    line[33] == ' ' && matches(line.substr(34, 6), rate);
    country.name = line.substr(0, std::min(line.find('_'), std::size_t(20)));
    return country;
}

TEST(DataFiles, CountryRatesInFixedColumnsWithTheHomeCountry) {
    const std::vector<std::string> lines = crLfLines("quib.lnd");
    ASSERT_GE(lines.size(), 2u);
    std::vector<std::string> names;
    for (const std::string& line : lines) {
        const CountryLine country = parseCountryLine(line);
        EXPECT_TRUE(country.valid) << testing_support::toUtf8(line);
        names.push_back(country.name);
    }
    // The first line is the one-day domestic record; typing "Inland" must find the
    // home country itself, which is the first line whose name begins with it.
    EXPECT_NE(names[0].rfind("Inl", 0), 0u) << names[0];
    const auto home = std::find_if(names.begin(), names.end(),
                                   [](const std::string& name) { return name.rfind("Inland", 0) == 0; });
    ASSERT_NE(home, names.end());
    EXPECT_EQ(*home, "Inland");
}

// A name as German alphabetical order compares it (DIN 5007, variant 1): the
// umlauts as their vowels, "ß" as "ss", the accented letters of the tables as
// theirs, capitals as small letters.
std::string germanKey(const std::string& name) {
    static const std::map<std::string, std::string> letters = {
        {"Ä"_cp.data(), "a"}, {"ä"_cp.data(), "a"}, {"Ö"_cp.data(), "o"}, {"ö"_cp.data(), "o"},
        {"Ü"_cp.data(), "u"}, {"ü"_cp.data(), "u"}, {"ß"_cp.data(), "ss"}, {"é"_cp.data(), "e"},
        {"í"_cp.data(), "i"}, {"ô"_cp.data(), "o"}};
    std::string key;
    for (const char c : name) {
        const auto letter = letters.find(std::string(1, c));
        key += letter != letters.end() ? letter->second : std::string(1, char(std::tolower((unsigned char)c)));
    }
    return key;
}

// Every yearly table the package delivers lists its countries in German
// alphabetical order, each with its cities after it (a line with a remark from
// column 41).
TEST(DataFiles, ForeignTablesInGermanAlphabeticalOrder) {
    const std::vector<std::string> tables = testing_support::deliveredRateTables();
    ASSERT_FALSE(tables.empty());
    for (const std::string& table : tables) {
        std::vector<std::string> countries;
        for (const std::string& line : crLfLines(table))
            if (line.size() <= 40) countries.push_back(line.substr(0, std::min(line.find('_'), std::size_t(20))));
        for (std::size_t i = 1; i < countries.size(); ++i)
            EXPECT_LT(germanKey(countries[i - 1]), germanKey(countries[i]))
                << table << ": " << testing_support::toUtf8(countries[i - 1]) << " before "
                << testing_support::toUtf8(countries[i]);
    }
    const std::vector<std::string> first = crLfLines("quib.a25");
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(testing_support::toUtf8(first[0].substr(0, 11) + first[1].substr(0, 7) + first[2].substr(0, 8)),
              "AfghanistanÄgyptenAlbanien");
}

TEST(DataFiles, PerDiemFactorsForZeroToTwentyFourHours) {
    std::istringstream in(packageFile("quib.fkt"));
    std::vector<float> factors;
    for (std::string word; in >> word;) {
        char* end = nullptr;
        factors.push_back(std::strtof(word.c_str(), &end));
        EXPECT_EQ(*end, '\0') << "not a number: " << word;
    }
    ASSERT_EQ(factors.size(), 25u);
    for (float factor : factors) EXPECT_TRUE(factor >= 0.0f && factor <= 1.0f) << factor;
    EXPECT_EQ(factors[24], 1.0f) << "a full day earns the full rate";
}

// The explanations: lines ended by CR LF, a form feed only just before a line
// end (where the printout turns the page), no field terminator that would split
// a line, every line within the viewer's 73 columns and no run of characters that
// the viewer takes for a page mark.
TEST(DataFiles, ExplanationsReadWholeInTheViewerAndThePrintout) {
    const std::string erp = packageFile("quib.erp");
    ASSERT_FALSE(erp.empty());
    ASSERT_EQ(erp.substr(erp.size() - 2), "\r\n") << "a last line without a line end is not printed";
    int pages = 1;
    std::size_t start = 0;
    for (std::size_t end = erp.find("\r\n"); end != std::string::npos; end = erp.find("\r\n", start)) {
        std::string line = erp.substr(start, end - start);
        start = end + 2;
        if (!line.empty() && line.back() == '\f') {
            line.pop_back();
            ++pages;
        }
        const std::string shown = testing_support::toUtf8(line);
        EXPECT_LE(line.size(), 73u) << shown;
        EXPECT_EQ(line.find_first_of(std::string("^_\f") + endMark), std::string::npos) << shown;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const unsigned char byte = static_cast<unsigned char>(line[i]);
            EXPECT_GE(byte, 0x20) << "control byte in " << shown;
            const bool pageMark = line[i] == '.' && i >= 4 && line[i - 2] == '.' && std::isdigit(line[i - 4]);
            EXPECT_FALSE(pageMark) << "the viewer would blank part of " << shown;
        }
    }
    EXPECT_GE(pages, 2);
}

}  // namespace
