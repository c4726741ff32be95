// The country list of today's rules: the yearly table quib.aYY on the list screen of
// quib.lnd (core/countries.h), its columns in EUR.
#pragma once

void showRateTableList(long year);
// The list of the rules quib.reg chooses: with "EUR" the table of the current year
// (or the one nearest to it), else quib.lnd.
void showCountryListInForce();
