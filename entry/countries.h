// What page 1 does with the country table quib.lnd (common/countries.h): it looks
// typed countries up, offers the list when a name is not found, takes the first
// line as the rates of a one-day domestic trip, and shows the rates of the country
// just chosen. A trip of today's rules is looked up in its year's table instead
// (entry/todaysroute.h).
#pragma once

#include <string_view>

// Looks the typed field text up for stretch 0-4, whose country field stands at
// (row, column). 0 when found: the name and rates are in the stretch, the field and
// the rates line show them, and the domestic flag is set for "Inland". 1 when not
// found: the report is unchanged, the user was offered the list (Esc there ends in
// the "Programm abgebrochen" notice).
int lookupCountry(std::string_view typed, int stretch, int row, int column);

// The first line of the file as the rates of stretch 0, for a trip that counts as
// "Inland (eintägig)"; the stretch keeps its name. Under today's rules the trip
// keeps its own amounts.
void applyOneDayDomesticRecord();

// The country just stored in stretch 0-4 on the screen: its field (and on a "Neues
// Land" row the fixed "00.00"), the domestic flag for "Inland", the rates line.
void showChosenCountry(int stretch, int row, int column);
// The window under a typed name that the list does not hold; the answer of askYesNo.
// "j" has shown the list: quib.lnd, or with a year of today's rules its table, whose
// window also offers "l" (answer::third) for Luxembourg's amounts.
int offerCountryList(std::string_view typed, int row, int column, long todaysTableYear = 0);

// Rows 19-22 of page 1 emptied: row 19 in the title colour, rows 20-22 in the text colour.
void clearInformationArea();
// The name and rates of stretch 0-4 in the information area.
void showRatesLine(int stretch);
