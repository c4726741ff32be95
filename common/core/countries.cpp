// The country rates table quib.lnd: its lines and their columns.
#include "core/countries.h"

#include <cstddef>

#include "core/fieldtext.h"
#include "core/settings.h"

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
