// The current travel report and the remembered inputs of the last new report:
// emptying a report for a new entry and numbering it.
#include "core/report.h"

#include <cstdio>

#include "core/fieldtext.h"
#include "core/numbers.h"

namespace {

template <std::size_t N>
void setText(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}

}  // namespace

void resetReport(TravelReport& r) {
    r = TravelReport{};
    setText(r.overnightAllowance, "n");
    setText(r.perDiemZeroed, "n");
    setText(r.oneDayTrip, "n");
    padBlankFields(r);
}

void nextReportNumber(char (&number)[5]) {
    long next = textToInteger(lastInputs.number) + 1;
    // Past the four digits of the field the numbering starts again.
    if (next < 1 || next > 9999) next = 1;
    std::snprintf(number, sizeof number, "%ld", next);
}

void resetReportState() {
    currentReport = TravelReport{};
    lastInputs = LastInputs{};
}

bool holdsMealMarks(const TravelReport& r) { return r.mealMarks[0] != '\0'; }

int extraCountriesInUse(const TravelReport& r) {
    int count = 0;
    while (count < stretchCount - 1 && !isBlankText(r.stretches[count + 1].country)) ++count;
    return count;
}

int expenseLinesInUse(const TravelReport& r) {
    int count = 0;
    while (count < expenseRowCount && !isBlankText(r.expenses[count].expenseText)) ++count;
    return count;
}
