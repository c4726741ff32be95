// The figures of a trip by the rules in force from 1 Jan 2020 on, in EUR (§ 9 Abs. 4a
// EStG, R 9.7 LStR, the yearly foreign tables of the Federal Ministry of Finance):
//
// - Per diem day by day. A trip with a night away: 24-hour amount for each day in
//   between, the partial amount for the departure and the return day whatever their
//   hours. A trip on one day, or over midnight without a night away (oneDayTrip):
//   the partial amount once when the hours add up to more than 8, nothing else.
// - A day counts for the country of its stretch (the place reached last before
//   midnight; the return day the last country of the route), with the amounts of the
//   table of the day's own year: a trip over New Year uses two tables. A country the
//   table does not list takes Luxembourg's amounts; the home country the law's.
// - Meals cut the day they fall on by 20 % (breakfast) or 40 % (lunch, dinner) of its
//   24-hour amount, never below 0. The counts are entered per stretch: breakfasts go
//   one a day from the first morning after a night away, lunches and dinners one a
//   day from the stretch's first day, then a second round; no day takes more than one
//   breakfast and two main meals.
// - Overnight flat amount per night in the country of the day before it (domestic
//   only with the setting "Übern.-Pauschale Inland"); km money at the stored rate
//   (0.30 EUR by car, 0.20 by another motor vehicle). No VAT in any of them.
//
// Day numbers count on past the end of the departure year: a date earlier in the
// year than the one before it lies in the next year.
#pragma once

#include "core/allowances.h"

inline constexpr double carKmRate = 0.30, otherVehicleKmRate = 0.20;
// The VAT rate page 2 proposes for a receipt of today's trips.
inline constexpr const char* standardVatRate = "19";
// A trip over New Year may run up to so many days after its departure day.
inline constexpr int longestTripOverNewYear = 92;

// Trip figures and allowances (per diem, overnight flat amount, km money) of a
// report of today's rules; the expense results stay 0. The whole of its figures is
// worked out by computeReportFigures (core/figures.h), as for any report.
void computeTodaysAllowances(const TravelReport& r, const FigureInputs& inputs, TripFigures& trip,
                             Amounts& amounts);

int daysInYear(long year);
// The calendar year of day `dayNumber` of a trip departing in `departureYear`.
long yearOfTripDay(long departureYear, int dayNumber);

// The first year in which a day of the trip lies abroad without a foreign table;
// 0 when every day abroad has one. Reads the stretches in use and the dates stored.
long yearWithoutTable(const TravelReport& r, const RateTables& tables);
