// A report's figures as a function of what it is given: the report, the settings
// and the factor table in; the trip figures, the amounts and the grand totals out.
// Nothing program-wide is read or written, so two reports can be computed side by
// side, and a second rule set can stand behind the same call.
#pragma once

#include "core/allowances.h"
#include "core/report.h"
#include "core/settings.h"

struct RateTables;

// Everything a report's figures depend on besides the report itself.
struct FigureInputs {
    const Settings* settings = nullptr;    // the date form of the stored dates, km money
    const FactorTable* factors = nullptr;  // the partial-day factors of quib.fkt
    // The yearly foreign tables quib.aYY of today's rules (core/ratetables.h), for
    // the reports that follow them (core/rulechoice.h).
    const RateTables* todaysRates = nullptr;
};

struct ReportFigures {
    TripFigures trip;
    Amounts amounts;
    double totalGross = 0.0;
    double totalVat = 0.0;
};

// Every figure of the report as its printout shows them, worked out from the stored
// fields: allowances, the per diem zeroed when the report says so, the expense
// results and the grand totals.
ReportFigures computeReportFigures(const TravelReport& report, const FigureInputs& inputs);
