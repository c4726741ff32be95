// The state of the list in progress: its titles, its sums, the page it has reached
// and its VAT table; one program-wide record, cleared when a list starts.
#pragma once

#include <string_view>

#include "core/report.h"
#include "printouts/printer.h"
#include "printouts/printout.h"
#include "lists/listvat.h"
#include "lists/listwork.h"

struct ListTitles {
    char list[48] = {};    // "Jahres-Reiseabrechnung 1996", "Monats-Reiseabrechnung März 1996"
    char totals[40] = {};  // "Jahressumme 1996", "Monatssumme März 1996"
    char month[10] = {};   // the month's name in the printer's character set
};

struct ListSums {
    double gross = 0.0;
    double vat = 0.0;
    double distance = 0.0;  // km driven, summed whether or not they are printed
};

struct ListRun {
    ListKind kind = ListKind::year;
    ListTitles titles;
    ListSums sums;
    ListPage page;
    ListVatTable vat;
    // The return date of the last listed report, for the date under the list.
    char lastReturnDate[7] = {};
    bool anyListed = false;
    // The list is in EUR: its annual file holds a report of today's rules, whatever
    // quib.reg says. A report of the other currency is listed converted at the fixed
    // rate.
    bool euro = false;
};
extern ListRun listRun;

// Clears the state, builds the titles of the list from the selected year and (for
// the month list) month, and finds the list's currency in the annual file the
// selection opened.
void startListRun(ListKind kind);
// Adds the listed report to the sums and remembers its return date.
void addToListSums(const TravelReport& listed);
// The report's stored totals, and an amount of its figures, in the list's currency.
double listedGross(const TravelReport& listed);
double listedVat(const TravelReport& listed);
double inListCurrency(const TravelReport& listed, double amount);
// "EUR" or "DM", the list's currency.
const char* listCurrency();
// The km driven on the report's trip, and as the whole number of a list line (a
// damaged record's figure kept in range).
double drivenDistance(const TravelReport& listed);
int wholeDrivenKm(const TravelReport& listed);
// True when one traveller is listed (the name and department of the selection).
bool oneTravellerListed();
// True when the name columns are printed: several travellers, all of them listed.
bool nameColumnsShown();

// The German name of the selected month in code page 437 ("März"), "" for none.
const char* selectedMonthName();
// A printout of the selection as a job of the kind `what`, its title `what` with the
// month (byMonth) and the year, "Jahresliste 1996", "Abrechnungen März 1996", by the
// traveller when one is listed; a PDF file is named by `what`, the year and the month.
PrintJob selectionPrintJob(std::string_view what, bool byMonth);

void resetListRun();
