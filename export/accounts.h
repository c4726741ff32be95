// The accounts of the booking batch, from quib.ktn in the data directory: the
// numbers of adviser and client, currency and chart of accounts, an expense account
// per kind of amount, the contra account (by default and per traveller) and the
// VAT key per rate.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct BookingAccounts {
    std::string adviser, client, currency, chart;
    std::string perDiem, overnight, kmMoney, expenses, contra;
    std::vector<std::pair<std::string, std::string>> travellerContra;  // name (UTF-8), account
    std::vector<std::pair<double, std::string>> vatKeys;               // rate, key
};

// Reads quib.ktn. False with a German `problem` (naming the line) when the file is
// missing or a line is not understood.
bool readAccounts(BookingAccounts& accounts, std::string& problem);

const std::string& contraAccountOf(const BookingAccounts& accounts, const std::string& traveller);
// The VAT key of a rate; "" for the rate 0. Sets `known` false when the file has none.
std::string vatKeyOf(const BookingAccounts& accounts, double rate, bool& known);
