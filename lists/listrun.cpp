// Titles, sums and page state of the list in progress.
#include "lists/listrun.h"

#include <algorithm>
#include <cstdio>

#include "console/cp437.h"
#include "core/numbers.h"
#include "core/report.h"
#include "core/settings.h"
#include "lists/state.h"

ListRun listRun;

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
    const long month = textToInteger(listSelection.month);
    std::snprintf(titles.month, sizeof titles.month, "%s", month >= 1 && month <= 12 ? monthNames[month - 1] : "");
    // The titles go to the printer: "März" in its character set.
    toPrinterCharset(titles.month);
    std::snprintf(titles.list, sizeof titles.list, "Monats-Reiseabrechnung %s %s", titles.month, year);
    std::snprintf(titles.totals, sizeof titles.totals, "Monatssumme %s %s", titles.month, year);
}

}  // namespace

void startListRun(ListKind kind) {
    listRun = ListRun{};
    listRun.kind = kind;
    buildTitles(kind, listRun.titles);
    listRun.page.heading = listRun.titles.list;
}

double drivenDistance(const TravelReport& listed) {
    return textToDouble(listed.kmAtReturn) - textToDouble(listed.kmAtDeparture);
}

int wholeDrivenKm(const TravelReport& listed) { return int(std::clamp(drivenDistance(listed), -9999999.0, 9999999.0)); }

void addToListSums(const TravelReport& listed) {
    listRun.sums.gross += listed.totalGross;
    listRun.sums.vat += listed.totalVat;
    listRun.sums.distance += drivenDistance(listed);
    std::snprintf(listRun.lastReturnDate, sizeof listRun.lastReturnDate, "%s", listed.returnDate);
    listRun.anyListed = true;
}

bool oneTravellerListed() { return quibdrp.perTravellerFilter; }

bool nameColumnsShown() { return settings.multipleTravellers && !oneTravellerListed(); }

void resetListRun() { listRun = ListRun{}; }
