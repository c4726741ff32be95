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

// The batch covers the year of the annual file: its period runs from the first to
// the last day of the year, which holds every receipt date of its reports.
struct DatevBatch {
    std::string year;
    std::vector<double> ratesWithoutKey;  // VAT rates for which quib.ktn has no key
};

// The header line and the column names; `created` is the time of the export.
void appendDatevHeader(std::string& out, const DatevBatch& batch, const BookingAccounts& accounts,
                       const std::tm& created);
// The booking lines of a report; their amounts add up to its total to the cent.
void appendDatevBookings(std::string& out, DatevBatch& batch, const ReportRow& row, const BookingAccounts& accounts);
