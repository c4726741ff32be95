// Numbers in the exported texts: amounts with two decimals, rates and counts as
// short as they are, with the decimal mark of the output form.
#pragma once

#include <string>

// "1234,50" (decimal comma) or "1234.50": printf's rounding, as on the printout.
std::string amountText(double value, char decimalMark);
// Up to two decimals without trailing zeros: 15 -> "15", 7.5 -> "7,5".
std::string rateText(double value, char decimalMark);
// The same texts appended to `out`, without a string of their own.
void appendAmount(std::string& out, double value, char decimalMark);
void appendRate(std::string& out, double value, char decimalMark);
// The amount in whole cents, rounded as amountText rounds it.
long long amountCents(double value);
// Cents as an amount text of at least one digit before the mark; the second form
// appends it to `out`.
std::string centsText(long long cents, char decimalMark);
void appendCents(std::string& out, long long cents, char decimalMark);
