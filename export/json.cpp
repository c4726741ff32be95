// Built with nlohmann-json; every text is UTF-8 already, so dumping never meets an
// invalid sequence (and would replace one instead of failing).
#include "export/json.h"

#include <nlohmann/json.hpp>

#include "export/numbertext.h"

namespace {

using Json = nlohmann::ordered_json;

// An amount as the printout shows it: rounded to the cent.
double cents(double value) { return double(amountCents(value)) / 100.0; }

Json grossVatNet(double gross, double vat) {
    return Json{{"brutto", cents(gross)}, {"mwst", cents(vat)}, {"netto", cents(gross - vat)}};
}

Json stretches(const ReportRow& row) {
    Json list = Json::array();
    for (const CountryStretch& s : row.stretches)
        list.push_back({{"land", s.country}, {"ab", s.startDate}, {"tagegeldsatz", s.perDiemRate},
                        {"uebernachtungssatz", s.overnightRate}, {"mwst_satz", s.vatRate},
                        {"fruehstuecke", s.breakfasts}, {"mittag_abendessen", s.mainMeals}});
    return list;
}

Json expenseAmounts(const ExpenseItem& item) {
    return {{"text", item.text}, {"brutto", cents(item.gross)}, {"mwst_satz", item.vatRate},
            {"mwst", cents(item.vat)}, {"netto", cents(item.gross - item.vat)}};
}

std::string dumped(const Json& value) { return value.dump(2, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::string jsonReport(const ReportRow& row) {
    Json expenses = Json::array();
    for (const ExpenseItem& item : row.expenses) expenses.push_back(expenseAmounts(item));
    const Json report = {
        {"nr", row.number},
        {"reisender", row.traveller},
        {"abteilung", row.department},
        {"reiseziel", row.destination},
        {"reiseanlass", row.purpose},
        {"abreise", {{"datum", row.departureDate}, {"zeit", row.departureTime}}},
        {"rueckkehr", {{"datum", row.returnDate}, {"zeit", row.returnTime}}},
        {"tage", row.days},
        {"eintaegig", row.oneDayTrip},
        {"laender", stretches(row)},
        {"km", {{"abfahrt", row.kmAtDeparture}, {"rueckkehr", row.kmAtReturn}, {"gefahren", row.kmDriven},
                {"satz", row.kmRate}, {"mwst_satz", row.kmVatRate}}},
        {"uebernachtungspauschale_beantragt", row.overnightClaimed},
        {"tagegeld_auf_null", row.perDiemZeroed},
        {"ausgaben", expenses},
        {"betraege",
         {{"tagegeld", grossVatNet(row.perDiemGross, row.perDiemVat)},
          {"uebernachtungspauschale", grossVatNet(row.overnightGross, row.overnightVat)},
          {"km_geld", grossVatNet(row.kmGross, row.kmVat)},
          {"weitere_ausgaben", grossVatNet(row.expenseGross, row.expenseVat)},
          {"gesamt", grossVatNet(row.totalGross, row.totalVat)}}},
    };
    return dumped(report);
}

std::string jsonExpenses(const ReportRow& row) {
    std::string out;
    for (const ExpenseItem& item : row.expenses) {
        if (!out.empty()) out += ",\n";
        Json entry = {{"nr", row.number}, {"datum", row.returnDate}};
        entry.update(expenseAmounts(item));
        out += dumped(entry);
    }
    return out;
}
