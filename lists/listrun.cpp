// Titles, sums and page state of the list in progress.
#include "lists/listrun.h"

#include <algorithm>
#include <cstdio>

#include "console/cp437.h"
#include "core/numbers.h"
#include "core/report.h"
#include "core/rules.h"
#include "core/settings.h"
#include "lists/state.h"
#include "printouts/printer.h"

namespace {

constexpr const char* monthNames[12] = {"Januar",   "Februar",   "März"_cp.data(), "April",   "Mai",      "Juni",
                                        "Juli",     "August",    "September",      "Oktober", "November", "Dezember"};

void buildTitles(ListKind kind, ListTitles& titles) {
    const char* year = listSelection.year;
    if (kind == ListKind::year) {
        std::snprintf(titles.list, sizeof titles.list, "Jahres-Reiseabrechnung %s", year);
        std::snprintf(titles.totals, sizeof titles.totals, "Jahressumme %s", year);
        return;
    }
    std::snprintf(titles.month, sizeof titles.month, "%s", selectedMonthName());
    // The titles go to the printer: "März" in its character set.
    toPrinterCharset(titles.month);
    std::snprintf(titles.list, sizeof titles.list, "Monats-Reiseabrechnung %s %s", titles.month, year);
    std::snprintf(titles.totals, sizeof titles.totals, "Monatssumme %s %s", titles.month, year);
}

}  // namespace

const char* selectedMonthName() {
    const long month = textToInteger(listSelection.month);
    return month >= 1 && month <= 12 ? monthNames[month - 1] : "";
}

PrintJob selectionPrintJob(PrintJobKind kind, std::string_view what, bool byMonth) {
    PrintJob job = printJob(kind, joinWords({what, byMonth ? selectedMonthName() : "", listSelection.year}));
    if (oneTravellerListed()) job.author = joinWords({listSelection.travellerName});
    job.nameDetails = {listSelection.year, byMonth ? listSelection.month : ""};
    return job;
}

void startListRun(ListKind kind) {
    resetListRun();
    listRun.kind = kind;
    listRun.euro = currencyOfAnnualFile(openFiles.slot[0], textToInteger(listSelection.year)) == "EUR";
    listRun.vat.table.euro = listRun.euro;
    buildTitles(kind, listRun.titles);
    listRun.page.heading = listRun.titles.list;
}

double drivenDistance(const TravelReport& listed) {
    return textToDouble(listed.kmAtReturn) - textToDouble(listed.kmAtDeparture);
}

int wholeDrivenKm(const TravelReport& listed) { return int(std::clamp(drivenDistance(listed), -9999999.0, 9999999.0)); }

double inListCurrency(const TravelReport& listed, double amount) {
    return convertAmount(amount, currencyOf(listed), listCurrency());
}

double listedGross(const TravelReport& listed) { return inListCurrency(listed, listed.totalGross); }

double listedVat(const TravelReport& listed) { return inListCurrency(listed, listed.totalVat); }

const char* listCurrency() { return listRun.euro ? "EUR" : "DM"; }

void addToListSums(const TravelReport& listed) {
    listRun.sums.gross += listedGross(listed);
    listRun.sums.vat += listedVat(listed);
    listRun.sums.distance += drivenDistance(listed);
    std::snprintf(listRun.lastReturnDate, sizeof listRun.lastReturnDate, "%s", listed.returnDate);
    listRun.anyListed = true;
}

bool oneTravellerListed() { return quibdrp.perTravellerFilter; }

bool nameColumnsShown() { return settings.multipleTravellers && !oneTravellerListed(); }

void resetListRun() { listRun = ListRun{}; }
