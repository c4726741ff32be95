// Built with nlohmann-json; every text is UTF-8 already, so dumping never meets an
// invalid sequence (and would replace one instead of failing).
#include "export/json.h"

#include <nlohmann/json.hpp>

#include "export/numbertext.h"

namespace {

using Json = nlohmann::ordered_json;

// An amount as the printout shows it: rounded to the cent.
double cents(double value) { return double(amountCents(value)) / 100.0; }

// The values are set one by one: nested braced lists would copy every inner
// object once more.
Json grossVatNet(double gross, double vat) {
    Json sums;
    sums["brutto"] = cents(gross);
    sums["mwst"] = cents(vat);
    sums["netto"] = cents(gross - vat);
    return sums;
}

Json stretches(const ReportRow& row) {
    Json list = Json::array();
    for (const CountryStretch& s : row.stretches) {
        Json& stretch = list.emplace_back();
        stretch["land"] = s.country;
        stretch["ab"] = s.startDate;
        stretch["tagegeldsatz"] = s.perDiemRate;
        stretch["uebernachtungssatz"] = s.overnightRate;
        stretch["mwst_satz"] = s.vatRate;
        stretch["fruehstuecke"] = s.breakfasts;
        stretch["mittag_abendessen"] = s.mainMeals;
    }
    return list;
}

void setExpenseAmounts(Json& entry, const ExpenseItem& item) {
    entry["text"] = item.text;
    entry["brutto"] = cents(item.gross);
    entry["mwst_satz"] = item.vatRate;
    entry["mwst"] = cents(item.vat);
    entry["netto"] = cents(item.gross - item.vat);
}

Json dateAndTime(const std::string& date, const std::string& time) {
    Json moment;
    moment["datum"] = date;
    moment["zeit"] = time;
    return moment;
}

Json kmReadings(const ReportRow& row) {
    Json km;
    km["abfahrt"] = row.kmAtDeparture;
    km["rueckkehr"] = row.kmAtReturn;
    km["gefahren"] = row.kmDriven;
    km["satz"] = row.kmRate;
    km["mwst_satz"] = row.kmVatRate;
    return km;
}

Json reportSums(const ReportRow& row) {
    Json sums;
    sums["tagegeld"] = grossVatNet(row.perDiemGross, row.perDiemVat);
    sums["uebernachtungspauschale"] = grossVatNet(row.overnightGross, row.overnightVat);
    sums["km_geld"] = grossVatNet(row.kmGross, row.kmVat);
    sums["weitere_ausgaben"] = grossVatNet(row.expenseGross, row.expenseVat);
    sums["gesamt"] = grossVatNet(row.totalGross, row.totalVat);
    return sums;
}

std::string dumped(const Json& value) { return value.dump(2, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::string jsonReport(const ReportRow& row) {
    Json report;
    report["nr"] = row.number;
    report["reisender"] = row.traveller;
    report["abteilung"] = row.department;
    report["reiseziel"] = row.destination;
    report["reiseanlass"] = row.purpose;
    report["abreise"] = dateAndTime(row.departureDate, row.departureTime);
    report["rueckkehr"] = dateAndTime(row.returnDate, row.returnTime);
    report["tage"] = row.days;
    report["eintaegig"] = row.oneDayTrip;
    report["laender"] = stretches(row);
    report["km"] = kmReadings(row);
    report["uebernachtungspauschale_beantragt"] = row.overnightClaimed;
    report["tagegeld_auf_null"] = row.perDiemZeroed;
    Json& expenses = report["ausgaben"] = Json::array();
    for (const ExpenseItem& item : row.expenses) setExpenseAmounts(expenses.emplace_back(), item);
    if (exportsCurrency(row.year)) report["waehrung"] = row.currency;
    report["betraege"] = reportSums(row);
    return dumped(report);
}

std::string jsonExpenses(const ReportRow& row) {
    std::string out;
    for (const ExpenseItem& item : row.expenses) {
        if (!out.empty()) out += ",\n";
        Json entry;
        entry["nr"] = row.number;
        entry["datum"] = row.returnDate;
        setExpenseAmounts(entry, item);
        if (exportsCurrency(row.year)) entry["waehrung"] = row.currency;
        out += dumped(entry);
    }
    return out;
}
