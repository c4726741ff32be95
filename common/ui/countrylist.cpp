// The country list: a title, the column heads and quib.lnd in the text viewer.
#include "ui/countrylist.h"

#include <string_view>

#include "console/cp437.h"
#include "core/datafiles.h"
#include "ui/help.h"
#include "ui/screen.h"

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
