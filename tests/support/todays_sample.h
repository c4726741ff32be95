// Trips of today's rules for the tests of the lists and the export: Paris from 2 to
// 4 March 2026, 07.00 to 19.00, two nights at the overnight flat amount, a train
// ticket of 119 EUR at 19 %, as page 1 stores it (the rates of the 2026 table).
#pragma once

#include "core/report.h"
#include "core/rules.h"
#include "core/todaysrules.h"
#include "tests/support/support.h"

namespace testing_support {

inline TravelReport parisTrip2026(std::string_view number, std::string_view breakfasts) {
    TravelReport r;
    resetReport(r);
    exact(r.year, "2026");
    takeRules(r, todaysRules);
    exact(r.number, number);
    typed(r.destination, "Paris");
    typed(r.purpose, "Messe");
    exact(r.stretches[0].country, "Paris");
    exact(r.stretches[0].startDate, "02.03.");
    exact(r.stretches[0].perDiemRate, " 58.00");
    exact(r.stretches[0].overnightRate, "159.00");
    exact(r.stretches[0].countryVatRate, "  0.00");
    exact(r.stretches[0].breakfasts, breakfasts);
    exact(r.departureTime, "07.00");
    exact(r.returnDate, "04.03.");
    exact(r.returnTime, "19.00");
    exact(r.overnightAllowance, "j");
    exact(r.kmRate, "0.30 ");
    exact(r.kmVatRate, "0    ");
    typed(r.expenses[0].expenseText, "Bahnfahrt");
    exact(r.expenses[0].grossAmount, "119");
    exact(r.expenses[0].expenseVatRate, "19");
    return r;
}

// The same trip from 4 to 6 January 2027 in the form with meals per day: a breakfast
// on the 5th, its amounts taken from the table of 2026, in force in 2027 while there
// is no table of 2027.
inline TravelReport parisTrip2027(std::string_view number) {
    TravelReport r = parisTrip2026(number, "");
    exact(r.year, "2027");
    exact(r.stretches[0].startDate, "04.01.");
    exact(r.returnDate, "06.01.");
    exact(r.tableYear, "2026");
    exact(r.mealMarks, "010");
    return r;
}

}  // namespace testing_support
