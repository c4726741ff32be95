// The country list screen: the country rates table quib.lnd (core/countries.h), or
// a yearly table of today's rules, shown to quibmnp and quibdip.
#pragma once

#include <string_view>

// The "L ä n d e r l i s t e" screen over rows 1-22, paged until space or Esc; the
// screen under it comes back afterwards.
void showCountryList();
// The same screen for another file of country lines: its title and the two lines
// that name the columns.
void showCountryListOf(std::string_view extension, std::string_view title, std::string_view names,
                       std::string_view units);
