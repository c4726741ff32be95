// The country rates table quib.lnd: one country a line, its name in columns 0-19
// (padded with "_"), then the per diem, the overnight flat allowance and the VAT
// rate in six columns each. The report entry looks countries up here; the list
// screen (ui/countrylist.h) shows the whole table to quibmnp and quibdip.
#pragma once

#include <string_view>

#include "core/report.h"

inline constexpr int countryNameWidth = 20;

// A line of the file: the fixed columns lie well inside; further text is cut.
using CountryLine = char[128];

// The first line whose name begins with `text`; false when there is none.
bool findCountryLine(std::string_view text, CountryLine& line);
// The first line of the file (the rates of a one-day domestic trip); empty when the
// file holds no line.
void readFirstCountryLine(CountryLine& line);

// The name as the line holds it: up to the first "_", at most 20 characters.
std::string_view countryName(std::string_view line);
// The three rates of the line into the stretch; a rate the line is too short for
// is empty.
void copyCountryRates(std::string_view line, Stretch& stretch);
