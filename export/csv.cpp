// Rows end with CR LF, as spreadsheets expect; the file starts with the UTF-8 byte
// order mark, by which spreadsheets on the desktop recognise UTF-8 and show umlauts.
#include "export/csv.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "export/numbertext.h"

namespace {

constexpr const char* rowEnd = "\r\n";

void appendQuoted(std::string& out, std::string_view text, char separator) {
    const auto special = [separator](char c) { return c == separator || c == '"' || c == '\r' || c == '\n'; };
    if (std::none_of(text.begin(), text.end(), special)) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void appendRow(std::string& out, std::initializer_list<std::string_view> fields, CsvForm form) {
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first) out += form.separator;
        appendQuoted(out, field, form.separator);
        first = false;
    }
    out += rowEnd;
}

std::string countries(const ReportRow& row) {
    std::string names;
    for (const CountryStretch& stretch : row.stretches) {
        if (!names.empty()) names += ", ";
        names += stretch.country;
    }
    return names;
}

}  // namespace

CsvForm csvForm(bool decimalPoint) { return decimalPoint ? CsvForm{',', '.'} : CsvForm{';', ','}; }

void appendCsvReportHeader(std::string& out, CsvForm form) {
    out += "\xEF\xBB\xBF";
    appendRow(out,
              {"Nr.", "Reisender", "Abteilung", "Abreisedatum", "Abreisezeit", "Rückkehrdatum", "Rückkehrzeit",
               "Reiseziel", "Reiseanlaß", "Länder", "Tage", "Tagegeld", "Übernachtungspauschale", "km gefahren",
               "km-Geld", "Weitere Ausgaben", "Gesamt brutto", "Gesamt MwSt.", "Gesamt netto"},
              form);
}

void appendCsvReport(std::string& out, const ReportRow& row, CsvForm form) {
    const char mark = form.decimalMark;
    appendRow(out,
              {row.number, row.traveller, row.department, row.departureDate, row.departureTime, row.returnDate,
               row.returnTime, row.destination, row.purpose, countries(row), std::to_string(row.days),
               amountText(row.perDiemGross, mark), amountText(row.overnightGross, mark), rateText(row.kmDriven, mark),
               amountText(row.kmGross, mark), amountText(row.expenseGross, mark), amountText(row.totalGross, mark),
               amountText(row.totalVat, mark), amountText(row.totalGross - row.totalVat, mark)},
              form);
}

void appendCsvExpenseHeader(std::string& out, CsvForm form) {
    out += "\xEF\xBB\xBF";
    appendRow(out, {"Nr.", "Datum", "Text", "Brutto", "MwSt.-Satz", "MwSt.", "Netto"}, form);
}

void appendCsvExpenses(std::string& out, const ReportRow& row, CsvForm form) {
    const char mark = form.decimalMark;
    for (const ExpenseItem& item : row.expenses)
        appendRow(out,
                  {row.number, row.returnDate, item.text, amountText(item.gross, mark), rateText(item.vatRate, mark),
                   amountText(item.vat, mark), amountText(item.gross - item.vat, mark)},
                  form);
}
