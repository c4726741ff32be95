// The block under a printed list: its sums, where they come from, date and
// signature line, and the split of the sums by VAT rate.
#pragma once

// Ends with the form feed; the caller switches condensed print off and closes the
// printer.
void printListTotals();
