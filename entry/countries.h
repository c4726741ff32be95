// What page 1 does with the country list of the report's rule set (quib.lnd, or the
// yearly table in force, core/ruleset.h): it looks typed countries up, offers the
// list when a name is not found, takes the rates of a one-day trip at home, and
// shows the rates of the country just chosen.
#pragma once

#include <string_view>

// Looks the typed field text up for stretch 0-4, whose country field stands at
// (row, column). 0 when found: the name and rates are in the stretch, the field and
// the rates line show them, and the domestic flag is set for "Inland". 1 when not
// found: the report is unchanged, the user was offered the list (Esc there ends in
// the "Programm abgebrochen" notice), or told that the year has none.
int lookupCountry(std::string_view typed, int stretch, int row, int column);

// The rates of a trip that counts as "Inland (eintägig)" in stretch 0, which keeps
// its name: the first line of quib.lnd under the 1996 rules; a rule set without such
// a record keeps the trip's own amounts.
void applyOneDayDomesticRecord();

// The country just stored in stretch 0-4 on the screen: its field (and on a "Neues
// Land" row the fixed "00.00"), the domestic flag for "Inland", the rates line.
void showChosenCountry(int stretch, int row, int column);

// Rows 19-22 of page 1 emptied: row 19 in the title colour, rows 20-22 in the text colour.
void clearInformationArea();
// The name and rates of stretch 0-4 in the information area, from the list of the
// route's year (or of `year`): a country with Luxembourg's amounts and a table that
// stands for a later year say so.
void showRatesLine(int stretch);
void showRatesLineOfYear(int stretch, long year);
// "Länderliste 2022 (quib.a22) fehlt: keine Auslandsreise 2022 möglich".
void tellTableMissing(long year);
