// A checked record turned into the row of the export. The amounts come from the
// runtime's computation of a stored report, the one its printout uses.
#include "export/reportrow.h"

#include <cstring>

#include "common/allowances.h"
#include "common/numbers.h"
#include "common/settings.h"
#include "export/encoding.h"

namespace {

std::string isoTime(const char* time) {
    std::string text = fieldToUtf8(time);
    if (text.size() == 5 && text[2] == '.') text[2] = ':';
    return text;
}

// Adds gross and VAT of a stretch to the entry of its VAT rate.
void addAtRate(std::vector<RatedAmount>& byRate, double rate, double gross, double vat) {
    if (gross == 0.0 && vat == 0.0) return;
    for (RatedAmount& entry : byRate)
        if (entry.vatRate == rate) {
            entry.gross += gross;
            entry.vat += vat;
            return;
        }
    byRate.push_back({rate, gross, vat});
}

void copyTexts(const TravelReport& r, ReportRow& row) {
    row.year = fieldToUtf8(r.year);
    row.number = fieldToUtf8(r.number);
    row.traveller = fieldToUtf8(r.travellerName);
    row.department = fieldToUtf8(r.department);
    row.destination = fieldToUtf8(r.destination);
    row.purpose = fieldToUtf8(r.purpose);
    row.departureDate = isoDate(r.year, r.stretches[0].startDate);
    row.departureTime = isoTime(r.departureTime);
    row.returnDate = isoDate(r.year, r.returnDate);
    row.returnTime = isoTime(r.returnTime);
    row.overnightClaimed = r.overnightAllowance[0] == 'j';
    row.perDiemZeroed = r.perDiemZeroed[0] == 'j';
    row.oneDayTrip = r.oneDayTrip[0] == 'j';
    row.kmAtDeparture = textToDouble(r.kmAtDeparture);
    row.kmAtReturn = textToDouble(r.kmAtReturn);
    row.kmRate = textToDouble(r.kmRate);
    row.kmVatRate = textToDouble(r.kmVatRate);
    row.kmDriven = row.kmAtReturn - row.kmAtDeparture;
}

void copyStretches(const TravelReport& r, ReportRow& row) {
    for (int i = 0; i <= trip.extraCountries; ++i) {
        const Stretch& s = r.stretches[i];
        row.stretches.push_back({fieldToUtf8(s.country), isoDate(r.year, s.startDate), textToDouble(s.perDiemRate),
                                 textToDouble(s.overnightRate), textToDouble(s.countryVatRate),
                                 int(textToInteger(s.breakfasts)), int(textToInteger(s.mainMeals))});
        addAtRate(row.perDiemByRate, amounts.vatRate[i], amounts.perDiem[i], amounts.perDiemVat[i]);
        addAtRate(row.overnightByRate, amounts.vatRate[i], amounts.overnight[i], amounts.overnightVat[i]);
    }
}

void copyAmounts(const TravelReport& r, ReportRow& row) {
    row.days = trip.returnDay - trip.startDay[0] + 1;
    row.perDiemGross = amounts.perDiemTotal;
    row.perDiemVat = amounts.perDiemVatTotal;
    row.overnightGross = amounts.overnightTotal;
    row.overnightVat = amounts.overnightVatTotal;
    row.kmGross = amounts.kmGross;
    row.kmVat = amounts.kmVat;
    for (int i = 0; i < trip.expenseLineCount; ++i)
        row.expenses.push_back({fieldToUtf8(r.expenses[i].expenseText), amounts.expenseGross[i],
                                amounts.expenseVatRate[i], amounts.expenseVat[i]});
    row.expenseGross = amounts.expenseGrossSum;
    row.expenseVat = amounts.expenseVatSum;
    row.totalGross = report.totalGross;
    row.totalVat = report.totalVat;
}

}  // namespace

std::string isoDate(const char* year, const char* dayMonth) {
    const std::string text = fieldToUtf8(dayMonth);
    if (text.size() < 5) return text;
    // dd.mm. in the German form, mm-dd in the ISO form.
    const bool german = text[2] == '.';
    const std::string day = german ? text.substr(0, 2) : text.substr(3, 2);
    const std::string month = german ? text.substr(3, 2) : text.substr(0, 2);
    return std::string(year) + "-" + month + "-" + day;
}

ReportRow buildReportRow(const TravelReport& r, int position) {
    report = r;
    setReportYear(report.year);
    computeReportFigures();
    ReportRow row;
    row.position = position;
    copyTexts(report, row);
    copyStretches(report, row);
    copyAmounts(report, row);
    return row;
}
