// Shared by the tests of the summary, page 2 and the totals screen: data files of a
// scratch directory, a report filled in directly as page 1 leaves it, and a headless
// run that starts up like the program and then calls the screen under test. The
// colours and the screen helpers are those of the other quibmnp tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "console/headless.h"
#include "console/system.h"
#include "core/figures.h"
#include "core/report.h"
#include "core/rules1996.h"
#include "core/settings.h"
#include "entry/pages.h"
#include "entry/state.h"
#include "tests/entry/quibmnp_fixture.h"
#include "tests/support/sample_reports.h"
#include "tests/support/support.h"
#include "ui/lineedit.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace entry_fixture {

using quibmnp_fixture::cells;
using quibmnp_fixture::hasEvent;
using quibmnp_fixture::print;
using quibmnp_fixture::printed;
using quibmnp_fixture::row;
using quibmnp_fixture::screenWithColours;
using testing_support::exact;
using testing_support::ScratchDir;
using testing_support::toCp437;
using testing_support::typed;
namespace headless = platform::headless;

// The settings that shape these screens; the others as the quibmnp tests set them,
// with no overnight allowance at home and dotted dates.
struct Flags {
    int multipleTravellers = 0;
    int reportNumbers = 0;
    int routeAndMileage = 0;
    int receiptNumbers = 0;
    int immediatePrint = 0;
};

inline std::string configText(const Flags& flags) {
    return quibmnp_fixture::configText({.multipleTravellers = flags.multipleTravellers,
                                        .domesticOvernightAllowance = 0,
                                        .reportNumbers = flags.reportNumbers,
                                        .routeAndMileage = flags.routeAndMileage,
                                        .dottedDateFormat = 1,
                                        .immediatePrint = flags.immediatePrint,
                                        .receiptNumbers = flags.receiptNumbers});
}

inline void writeDataFiles(const ScratchDir& dir, const Flags& flags) {
    quibmnp_fixture::writeStartupFiles(dir, configText(flags));
    dir.write("quib.hlf", toCp437("436quib.\r\nHilfe zum Betrag\r\n¿\r\n"
                                  "496quib.\r\nHilfe zum Umrechnungskurs\r\n¿\r\n"));
}

inline void setCountry(int stretch, std::string_view name, std::string_view startDate,
                       std::string_view perDiem, std::string_view overnight, std::string_view vat) {
    Stretch& s = currentReport.stretches[stretch];
    exact(s.country, name);
    exact(s.startDate, startDate);
    exact(s.perDiemRate, perDiem);
    exact(s.overnightRate, overnight);
    exact(s.countryVatRate, vat);
}

// The summary of the report as page 1 leaves it, with the figures the flow works
// out when page 1 is accepted.
inline void showSummaryOfPage1() {
    ReportFigures figures = figuresOfPage1(currentReport);
    showSummary(figures);
}

// The two-day trip of the sample reports as page 1 leaves it: "Inland" from 2 May
// 1996 08.00 to 3 May 17.30 with the rates as quib.lnd gives them, no meals
// deducted, the answers "n" and the exchange rate 1 as resetReport leaves them.
inline void domesticTwoDayTrip() {
    currentReport = sample_reports::twoDayTrip();
    setReportYear(currentReport.year);
    setCountry(0, "Inland", "02.05.", " 46.00", " 39.00", "  0.00");
    entry.fieldCounter = 35;  // page 1 is complete
}

// The domestic trip continued into France from 3 May and back on 5 May.
inline void tripIntoFrance() {
    domesticTwoDayTrip();
    setCountry(1, "Frankreich", "03.05.", " 78.00", " 60.00", "  0.00");
    exact(currentReport.returnDate, "05.05.");
}

// 350 km at 0.52 DM with 15 % VAT: 182.00 DM km money.
inline void withKmMoney() {
    exact(currentReport.kmAtDeparture, "1000");
    exact(currentReport.kmAtReturn, "1350");
    exact(currentReport.kmRate, "0.52");
    exact(currentReport.kmVatRate, "15");
}

inline void setExpense(int line, std::string_view text, std::string_view gross, std::string_view vat) {
    typed(currentReport.expenses[line].expenseText, text);
    exact(currentReport.expenses[line].grossAmount, gross);
    exact(currentReport.expenses[line].expenseVatRate, vat);
}

// Starts up as the program does in `dir`, then runs the screen code.
inline headless::Result runScreen(const ScratchDir& dir, std::string keys,
                                  const std::function<void()>& screen) {
    return quibmnp_fixture::runScreen(quibmnp_fixture::optionsFor(dir, std::move(keys)), screen);
}

// Page 2 as the entry flow drives it, for at most `steps` fields, with the figures
// of the report as page 1 leaves it.
inline void walkPage2(int steps) {
    const ReportFigures figures = figuresOfPage1(currentReport);
    for (int step = 0; step < steps && entry.page == 2 && entry.fieldCounter < 95; ++step)
        page2Step(figures);
}

// The cells that `expected` (UTF-8) would cover from `column` on.
inline std::string cellsUnder(const headless::Snapshot& snapshot, int rowNumber, int column,
                              std::string_view expected) {
    return cells(snapshot, rowNumber, column, int(toCp437(expected).size()));
}

}  // namespace entry_fixture
