// The booking period of a batch: the whole year of the annual file, one month of it,
// or the days from one date to another within it. DATEV takes a batch per booking
// period; a report belongs to the period of its return date, its receipt date.
#pragma once

#include <string>

// First and last day of the period as month * 100 + day: 101 and 1231 for the year.
struct BookingPeriod {
    int first = 101, last = 1231;
};

// The period of the command line in `year` (four digits): `month` "1" to "12", or
// `from` and `to` as "TT.MM." or "TT.MM.JJJJ" of that year, where an empty one
// stands for the first or the last day of the year. All empty: the whole year.
// False with a German `problem`.
bool readBookingPeriod(const std::string& year, const std::string& month, const std::string& from,
                       const std::string& to, BookingPeriod& period, std::string& problem);

bool inPeriod(const BookingPeriod& period, int monthDay);
bool wholeYear(const BookingPeriod& period);
// True when the period is one calendar month of `year`.
bool wholeMonth(const BookingPeriod& period, int year);
