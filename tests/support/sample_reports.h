// The sample reports that the tests and the benchmarks share, filled in directly as
// the entry leaves them (texts in code page 437): the small trip of the record,
// printout and screen tests, and the full report of the benchmarks. Header only,
// so that the benchmarks take it without the test library.
#pragma once

#include <cstdio>
#include <string_view>

#include "console/cp437.h"
#include "core/fieldtext.h"
#include "core/report.h"

namespace sample_reports {

// A text blank-padded to the width of its field, as the line editor leaves it.
template <std::size_t N>
void typedText(char (&field)[N], std::string_view text) {
    std::snprintf(field, N, "%-*.*s", int(N - 1), int(text.size()), text.data());
}

// A two-day trip in one country as page 1 leaves it: "Inland" at 46 DM per diem,
// 39 DM overnight allowance and 0 % VAT from 2 May 1996 08.00 to 3 May 17.30, a
// "Messebesuch" in Hannover; no number, names, km or expenses, the meals typed as
// nothing ("0 "), the answers "n"; totals of 59 DM without VAT.
inline TravelReport twoDayTrip() {
    TravelReport r;
    resetReport(r);
    storeText(r.year, "1996");
    typedText(r.purpose, "Messebesuch");
    typedText(r.destination, "Hannover");
    Stretch& home = r.stretches[0];
    typedText(home.country, "Inland");
    storeText(home.perDiemRate, "46");
    storeText(home.overnightRate, "39");
    storeText(home.countryVatRate, "0");
    storeText(home.startDate, "02.05.");
    storeText(home.breakfasts, "0 ");
    storeText(home.mainMeals, "0 ");
    storeText(r.departureTime, "08.00");
    storeText(r.returnDate, "03.05.");
    storeText(r.returnTime, "17.30");
    r.totalGross = 59.0;
    return r;
}

// A full report: three further countries with meal deductions, km money, the
// overnight allowance and twelve expense rows, a number, a name and a department;
// the totals as a stored record holds them.
inline TravelReport fullReport() {
    TravelReport r;
    resetReport(r);
    storeText(r.year, "1996");
    storeText(r.number, "42");
    typedText(r.travellerName, "Jörg Müller"_cp);
    typedText(r.department, "Außendienst"_cp);
    typedText(r.purpose, "Kundenbesuche und Messe");
    typedText(r.destination, "Zürich, Wien, Mailand"_cp);
    const std::string_view countries[] = {"Inland", "Schweiz", "Österreich"_cp, "Italien"};
    const char* starts[] = {"02.05.", "03.05.", "05.05.", "07.05."};
    const char* rates[] = {"46", "52", "50", "48"};
    for (int i = 0; i < 4; ++i) {
        Stretch& stretch = r.stretches[i];
        typedText(stretch.country, countries[i]);
        storeText(stretch.startDate, starts[i]);
        storeText(stretch.perDiemRate, rates[i]);
        storeText(stretch.overnightRate, "39");
        storeText(stretch.countryVatRate, i == 0 ? "0" : "7.5");
        typedText(stretch.breakfasts, i % 2 ? "1" : "0");
        typedText(stretch.mainMeals, i % 3 ? "2" : "0");
    }
    storeText(r.departureTime, "07.30");
    storeText(r.returnDate, "09.05.");
    storeText(r.returnTime, "19.45");
    typedText(r.kmAtDeparture, "12000");
    typedText(r.kmAtReturn, "14350");
    typedText(r.kmRate, "0.52");
    typedText(r.kmVatRate, "15");
    storeText(r.overnightAllowance, "j");
    for (int row = 0; row < 12; ++row) {
        char text[31];
        std::snprintf(text, sizeof text, "Beleg %d Hotel und Bahn", row + 1);
        typedText(r.expenses[row].expenseText, text);
        std::snprintf(text, sizeof text, "%.2f", 12.5 * (row + 1));
        typedText(r.expenses[row].grossAmount, text);
        typedText(r.expenses[row].expenseVatRate, row % 3 == 0 ? "15" : "7");
    }
    r.totalGross = 2345.67;
    r.totalVat = 123.45;
    return r;
}

}  // namespace sample_reports
