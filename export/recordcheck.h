// The checks a record of an annual file must pass before it is exported: a record
// that a damaged or hand-edited file holds must not turn into plausible wrong sums.
#pragma once

#include <string>
#include <string_view>

#include "core/allowances.h"
#include "core/report.h"
#include "core/settings.h"

struct FieldFault {
    int field = 0;        // 1 to 113; 0: the record passed
    std::string problem;  // German, UTF-8
};

// Checks year, dates in the form of the settings, times, rates, counts, amounts and
// flags of the record `r` of the annual file of `year`, after its figures were
// computed (the stretches and expense rows in use are those of `trip`).
FieldFault checkRecord(const TravelReport& r, const TripFigures& trip, const Settings& configured,
                       const std::string& year);

// The totals saved with a record and the totals its fields give now: when they
// differ by a cent or more (a setting or quib.fkt changed since the save), the year
// list, which sums the stored totals, and the export, which computes, disagree.
// The German problem naming both in the report's currency (without the record's
// name), or "" when they agree.
std::string storedTotalsProblem(double storedGross, double storedVat, double computedGross, double computedVat,
                                std::string_view currency);
