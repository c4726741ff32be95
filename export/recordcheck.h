// The checks a record of an annual file must pass before it is exported: a record
// that a damaged or hand-edited file holds must not turn into plausible wrong sums.
#pragma once

#include <string>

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
