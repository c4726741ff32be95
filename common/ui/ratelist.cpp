// The yearly tables on the country list screen.
#include "ui/ratelist.h"

#include <cstdio>

#include "console/cp437.h"
#include "core/calendar.h"
#include "core/numbers.h"
#include "core/ratetables.h"
#include "core/rulechoice.h"
#include "ui/countrylist.h"

void showRateTableList(long year) {
    char extension[4], title[32];
    rateTableExtension(year, extension);
    std::snprintf(title, sizeof title, "%s  %ld", "L ä n d e r l i s t e"_cp.data(), year);
    showCountryListOf(extension, title, "Land                24 Std  An/Ab Üb.-P."_cp,
                      "                       EUR    EUR    EUR");
}

void showCountryListInForce() {
    const RateTable* table = readRuleChoice() == RuleChoice::eur
                                 ? tableNearestTo(deliveredRateTables(), textToInteger(dates.currentYear))
                                 : nullptr;
    if (table != nullptr) showRateTableList(table->year);
    else showCountryList();
}
