// Page 1's look-up of a typed country in quib.lnd and its rates line.
#include "entry/countries.h"

#include <cstddef>

#include "console/cp437.h"
#include "core/countries.h"
#include "core/fieldtext.h"
#include "core/numbers.h"
#include "core/report.h"
#include "core/rulechoice.h"
#include "core/settings.h"
#include "entry/state.h"
#include "entry/todaysroute.h"
#include "ui/countrylist.h"
#include "ui/lineedit.h"
#include "ui/messages.h"
#include "ui/notice.h"
#include "ui/ratelist.h"
#include "ui/screen.h"

namespace {

constexpr std::string_view homeCountry = "Inland";

// The first character as a capital; of the letters above ASCII only ü, ä and ö.
char capital(char c) {
    if (c >= 'a' && c <= 'z') return char(c - 'a' + 'A');
    if (c == "ü"_cp[0]) return "Ü"_cp[0];
    if (c == "ä"_cp[0]) return "Ä"_cp[0];
    if (c == "ö"_cp[0]) return "Ö"_cp[0];
    return c;
}

// The typed text as it is compared: it ends at the first blank that is followed by
// a blank or by the end (a single blank inside a name stays), first letter capital.
std::string_view searchText(std::string_view typed, char (&text)[countryNameWidth + 1]) {
    storeText(text, typed.substr(0, countryNameWidth));
    std::size_t length = fieldText(text).size();
    for (std::size_t i = 1; i < length; ++i)
        if (text[i] == ' ' && (i + 1 == length || text[i + 1] == ' ')) length = i;
    text[0] = capital(text[0]);
    return {text, length};
}

void takeCountry(std::string_view line, int stretch, int row, int column) {
    Stretch& target = currentReport.stretches[stretch];
    storeText(target.country, countryName(line));
    copyCountryRates(line, target);
    showChosenCountry(stretch, row, column);
}

}  // namespace

void showChosenCountry(int stretch, int row, int column) {
    const std::string_view name = fieldText(currentReport.stretches[stretch].country);
    blankCells(row, column, countryNameWidth, colours.text);
    putText(row, column, name, colours.input);
    // On the "Neues Land" rows this lights up the fixed "00.00" of the new country.
    paintAttribute(row, 60, 5, colours.input);
    if (name == homeCountry) entry.domestic = 1;
    showRatesLine(stretch);
}

// "j" shows the list, "n" goes back to the field, Esc gives the whole entry up.
int offerCountryList(std::string_view typed, int row, int column, long todaysTableYear) {
    const bool todays = todaysTableYear != 0;
    putText(row, column, typed, colours.menu);
    clearPromptLine();
    const Notice box = {.row = 12, .column = 6, .width = 65, .colour = colours.message,
                        .saveBuffer = 1, .tone = shortErrorTone};
    if (todays)
        drawNotice(box, {{13, 8, "Land nicht in Liste. Länderliste ansehen? (j/n/l)"_cp},
                         {14, 8, "l = Land ohne eigene Sätze: die von Luxemburg"_cp},
                         {14, 57, "ESC bricht ab"_cp}});
    else
        drawNotice(box, {{13, 8, "Land nicht in Liste. Länderliste ansehen? (j/n)"_cp}, {13, 57, "ESC bricht ab"_cp}});
    const int choice = askYesNo(13, 53, {.thirdLetter = todays ? 'l' : '\0'});
    if (choice == answer::escape) showAborted();
    restoreArea(1);
    if (choice == answer::yes && todays) showRateTableList(todaysTableYear);
    else if (choice == answer::yes) showCountryList();
    return choice;
}

int lookupCountry(std::string_view typed, int stretch, int row, int column) {
    char text[countryNameWidth + 1];
    const std::string_view searched = searchText(typed, text);
    if (followsTodaysRules(currentReport)) return lookupTodaysCountry(searched, typed, stretch, row, column);
    CountryLine line;
    if (findCountryLine(searched, line)) {
        takeCountry(line, stretch, row, column);
        return 0;
    }
    offerCountryList(typed, row, column);
    return 1;
}

void applyOneDayDomesticRecord() {
    if (!followsTodaysRules(currentReport)) {
        CountryLine line;
        readFirstCountryLine(line);
        copyCountryRates(line, currentReport.stretches[0]);
    }
    if (entry.domestic) putText(7, 13, "Inland (eintägig)"_cp, colours.input);
    showRatesLine(0);
}

void clearInformationArea() {
    blankCells(19, 0, 80, colours.title);
    for (int row = 20; row <= 22; ++row) blankCells(row, 0, 80, colours.text);
}

void showRatesLine(int stretch) {
    if (followsTodaysRules(currentReport)) {
        showTodaysRatesLine(stretch);
        return;
    }
    const Stretch& shown = currentReport.stretches[stretch];
    const std::string_view name = fieldText(shown.country);
    clearInformationArea();
    putText(20, 1, name, colours.input);
    putText(20, int(name.size()) + 1, ":", colours.input);
    putText(21, 1, "Tagegeld:", colours.text);
    putFormatted(21, 12, colours.input, "%6.2f", textToDouble(shown.perDiemRate));
    putText(21, 19, "DM", colours.input);
    putText(21, 23, "Übern.-Pauschale:"_cp, colours.text);
    if (!settings.domesticOvernightAllowance && entry.domestic) {
        putText(21, 41, "nicht möglich"_cp, colours.input);
    } else {
        putFormatted(21, 41, colours.input, "%6.2f", textToDouble(shown.overnightRate));
        putText(21, 48, "DM", colours.input);
    }
    const double vatRate = textToDouble(shown.countryVatRate);
    if (vatRate == 0.0) return;
    putText(22, 1, "MwSt.-Satz:", colours.text);
    putFormatted(22, 13, colours.input, "%4.2f", vatRate);
    putText(22, 19, "%", colours.input);
}
