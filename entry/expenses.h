// What the further-expenses page (page2.cpp), its exchange-rate entry
// (exchange.cpp) and the totals screen (totals.cpp) share: the field layout of the
// 20 expense lines and the exchange rate in force.
#pragma once

// Field counter of the first expense text and of the totals screen.
inline constexpr int firstExpenseField = 35;
inline constexpr int totalsField = 95;

// Columns and widths of the three fields of an expense line.
inline constexpr int textColumn = 2, textWidth = 30;
inline constexpr int amountColumn = 34, amountWidth = 8;
inline constexpr int vatRateColumn = 74, vatRateWidth = 6;

// Expense line 0 - 19 stands on screen row line + 2.
constexpr int expenseRow(int line) { return line + 2; }

// 1 while the rate in force is 1: amounts are taken in DM as typed.
int exchangeRateIsOne();
// Back to DM for a fresh walk through the page ("n" on the totals screen).
void resetExchangeRate();
// Row 22 with the rate in force, unless the error of the last Enter is still shown.
void showRateLine();
// "Fremdwährung" right of the amount field of `row`, and its removal.
void showForeignCurrencyMark(int row);
void blankForeignCurrencyMark(int row);
// The rate entry that Tab opens on an amount field (on `amountRow`) of a foreign trip.
void runRateEntry(int amountRow);
