// Page 1 of a trip of today's rules (core/todaysrules.h): countries looked up in the
// yearly table of the trip's year (a city is a country of its own, a country the
// table lacks may take Luxembourg's amounts), the rates line in EUR, the year that
// decides the rules, and dates that run on into the next year.
#pragma once

#include <string_view>

// At the departure country: the rules of the year in the year field, or of the one
// it proposes (the current year) while it is empty, become the report's; their
// table is the one the route is looked up in.
void chooseRouteRules();
// At Enter on the year: the report takes the rules of the year. 0 when it may: the
// departure country has its amounts of that year, the km money today's rate, and
// the label of the km rate the currency. 1 after a refusal: a year without rules, or
// a departure abroad in a year without table. departureCountryField (page1.h) when
// the country must be typed again (a country of today's tables in a year of 1996).
int acceptYearRules(const char* yearText);

// "EUR" or "DM" after the km rate of row 5, as the report's rules say.
void showKmCurrencyLabel();

// Looks the normalised text up in the table of the route's year; as lookupCountry.
int lookupTodaysCountry(std::string_view searched, std::string_view typed, int stretch, int row, int column);
// The rates line of a stretch in EUR: 24 hours, overnight, the partial day.
void showTodaysRatesLine(int stretch);

// The day number of a date typed after the one of day `previous` on a trip of today's
// rules: in the departure year, or in the next one when the trip stays within the
// days of a trip over New Year; `later` asks for a day after `previous`, else not
// before it. -1 when neither fits.
int dayOnTheRoute(int dayOfYear, int previous, bool later);
// 1 after the message when a day of the trip whose return date is `returnDate` lies
// abroad in a year without a table; else 0.
int refuseDaysWithoutTable(const char* returnDate);
