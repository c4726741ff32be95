// The country rates table quib.lnd: its lines, their columns and the list screen,
// which also shows the yearly tables of today's rules.
#include "core/countries.h"

#include <cstddef>

#include "console/cp437.h"
#include "core/fieldtext.h"
#include "core/settings.h"
#include "ui/help.h"
#include "ui/screen.h"

namespace {

constexpr int rateWidth = 6;
constexpr int perDiemColumn = 20, overnightColumn = 27, vatColumn = 34;

// The next line of quib.lnd (open in slot 0); false at the end of the file.
bool readCountryLine(CountryLine& line) {
    if (fieldFileAtEnd()) return false;
    line[0] = '\0';
    readField(line);
    return true;
}

// `count` columns of a line from `first` on, fewer (or none) where the line is shorter.
std::string_view columnsOf(std::string_view line, std::size_t first, std::size_t count) {
    return first < line.size() ? line.substr(first, count) : std::string_view();
}

}  // namespace

bool findCountryLine(std::string_view text, CountryLine& line) {
    openDataFile("lnd", "r", OnFailure::reportIt, 0);
    bool found = false;
    while (!found && readCountryLine(line)) found = std::string_view(line).substr(0, text.size()) == text;
    closeDataFile(0);
    return found;
}

void readFirstCountryLine(CountryLine& line) {
    openDataFile("lnd", "r", OnFailure::reportIt, 0);
    line[0] = '\0';
    readCountryLine(line);
    closeDataFile(0);
}

std::string_view countryName(std::string_view line) {
    const std::string_view field = columnsOf(line, 0, countryNameWidth);
    return field.substr(0, field.find('_'));
}

void copyCountryRates(std::string_view line, Stretch& stretch) {
    storeText(stretch.perDiemRate, columnsOf(line, perDiemColumn, rateWidth));
    storeText(stretch.overnightRate, columnsOf(line, overnightColumn, rateWidth));
    storeText(stretch.countryVatRate, columnsOf(line, vatColumn, rateWidth));
}

void showCountryListOf(std::string_view extension, std::string_view title, std::string_view names,
                       std::string_view units) {
    saveArea(1, 0, 80, 22, 2);
    clearTitleBar();
    clearTextArea();
    putText(1, 27, title, colours.title);
    putText(2, 4, names, colours.text);
    putText(3, 4, units, colours.text);
    constexpr std::string_view rule = "────────────────────────────────────────"_cp;
    static_assert(rule.size() == 40);
    putText(4, 4, rule, colours.text);
    putText(22, 4, rule, colours.text);
    // Binary mode: the viewer steps over the CR LF of each line itself.
    openDataFile(extension, "rb", OnFailure::reportIt, 0);
    viewTextFile(17, 5);
    restoreArea(2);
    clearPromptLine();
}

void showCountryList() {
    showCountryListOf("lnd", "L ä n d e r l i s t e"_cp, "Land                Tageg. Üb.-P.  MwSt."_cp,
               "                      DM     DM      %");
}

