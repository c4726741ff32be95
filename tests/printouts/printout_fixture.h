// Shared by the printer and printout tests: the small sample report, and
// printing inside a headless run whose current directory is a scratch directory,
// so that the printout lands in its lpt1.prn.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "console/headless.h"
#include "core/calendar.h"
#include "core/figures.h"
#include "core/report.h"
#include "core/settings.h"
#include "printouts/printer.h"
#include "printouts/printout.h"
#include "tests/support/headless_runs.h"
#include "tests/support/sample_reports.h"
#include "tests/support/support.h"

namespace printout_fixture {

using testing_support::exact;
using testing_support::typed;

// The report a test prints and the figures it is printed with, both filled in
// directly.
inline TravelReport sample;
inline ReportFigures figures;

// Settings of a plain printer: no codes, no margin, code page 437, box lines.
inline void plainSettings() {
    resetSettingsState();
    settings.dottedDateFormat = 1;
    settings.boxLinesOnPrint = 1;
    exact(settings.leftMargin, "5");
    exact(settings.printerPort, "LPT1");
    exact(settings.boldOnCodes, "27 69 ");
    exact(settings.boldOffCodes, "27 70 ");
    buildMarginText();
}

// The two-day trip in one country of the sample reports, no deductions, no km, no
// expenses: per diem only, 59 DM as the figures say.
inline void minimalReport() {
    plainSettings();
    exact(headerLines.line1, "Muster GmbH, Hauptstraße 1");
    exact(headerLines.line2, "80331 München");
    exact(dates.today, "10.05.96");
    sample = sample_reports::twoDayTrip();
    figures = ReportFigures{};
    figures.amounts.perDiem[0] = figures.amounts.perDiemTotal = 59.0;
    figures.totalGross = 59.0;
}

// Adds expense row `row` (0-based) with its gross amount and VAT rate (the grand
// totals are left to the caller).
inline void addExpense(int row, std::string_view text, double gross, double rate) {
    typed(sample.expenses[row].expenseText, text);
    figures.amounts.expenseGross[row] = gross;
    figures.amounts.expenseVatRate[row] = rate;
    figures.amounts.expenseVat[row] = gross * rate / (100.0 + rate);
    figures.trip.expenseLineCount = std::max(figures.trip.expenseLineCount, row + 1);
}

// Runs body in a headless child in the directory; a printout never crashes.
inline platform::headless::Result runPrintout(const testing_support::ScratchDir& dir,
                                              const std::function<void()>& body) {
    const auto result = testing_support::runIn(dir, "", body);
    EXPECT_FALSE(result.crashed);
    return result;
}

// The bytes that body sends to the printer port LPT1 of a fresh directory.
inline std::string printedBy(const std::function<void()>& body) {
    testing_support::ScratchDir dir;
    runPrintout(dir, body);
    return dir.read("lpt1.prn");
}

// The printout of the report as it stands.
inline std::string printedReport() {
    return printedBy([] { printReport(sample, figures); });
}

}  // namespace printout_fixture
