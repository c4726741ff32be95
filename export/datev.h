// The booking batch for the tax adviser's bookkeeping: format EXTF 700, category 21
// "Buchungsstapel", format version 13. A header line, the line of the 125 column
// names, then one booking line per amount of a report (per diem and overnight
// allowance per VAT rate, km money, each further expense) on the expense account of
// its kind against the contra account of the traveller, with the VAT key of its
// rate. Windows-1252, ";" between fields, decimal comma, CR LF.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "export/accounts.h"
#include "export/reportrow.h"

inline constexpr int datevHeaderFieldCount = 31;
inline constexpr int datevBookingFieldCount = 125;

struct DatevBatch {
    std::string year;
    std::string lines;     // the booking lines so far, Windows-1252
    std::string firstDay, lastDay;  // YYYYMMDD of the earliest and latest receipt date
    std::vector<double> ratesWithoutKey;  // VAT rates for which quib.ktn has no key
};

// Adds the booking lines of a report; their amounts add up to its total to the cent.
void addDatevBookings(DatevBatch& batch, const ReportRow& row, const BookingAccounts& accounts);
// Header line, column names and the bookings; `created` is the time of the export.
std::string datevFile(const DatevBatch& batch, const BookingAccounts& accounts, const std::tm& created);
