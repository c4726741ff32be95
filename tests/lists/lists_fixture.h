// Shared by the tests of the lists and the sort: annual files made of small
// reports, the settings of each list, and a list work run headless in a scratch
// directory with the year selected and its annual file open, as the selection
// dialog leaves it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/headless.h"
#include "core/calendar.h"
#include "core/figures.h"
#include "core/report.h"
#include "core/settings.h"
#include "lists/listwork.h"
#include "lists/match.h"
#include "lists/state.h"
#include "printouts/printout.h"
#include "tests/support/headless_runs.h"
#include "tests/support/sample_reports.h"
#include "tests/support/support.h"
#include "ui/validate.h"

namespace lists_fixture {

using testing_support::exact;
using testing_support::ScratchDir;
using testing_support::toCp437;
using testing_support::toUtf8;
using testing_support::typed;
using testing_support::WorkingIn;

// One report of an annual file of 1996: what a list shows of it.
struct Listed {
    std::string_view date;  // departure day as stored: "03.05." or "05-03"
    std::string_view destination;
    double gross = 0.0;
    double vat = 0.0;
    std::string_view number = "";
    std::string_view name = "";
    std::string_view department = "";
    std::string_view kmAtDeparture = "";
    std::string_view kmAtReturn = "";
    std::string_view returnDate = "";  // the departure day when empty
    // Expense rows as text, gross amount and VAT rate; with any row (or with
    // `computed`) the totals are worked out from the report as quibmnp does.
    std::vector<std::array<std::string_view, 3>> expenses = {};
    bool computed = false;
};

// LF line ends as CR LF, the form of the file on the disk.
inline std::string onDisk(const std::string& text) {
    std::string bytes;
    for (char c : text) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    return bytes;
}

// The report in memory: the trip of the sample reports in "Inland" from 08.00 to
// 17.30, on the days, with the names, km and expenses of the listed report.
inline void fillReport(const Listed& listed) {
    currentReport = sample_reports::twoDayTrip();
    exact(currentReport.number, listed.number);
    typed(currentReport.travellerName, listed.name);
    typed(currentReport.department, listed.department);
    typed(currentReport.destination, listed.destination);
    typed(currentReport.purpose, "Kundenbesuch");
    exact(currentReport.stretches[0].startDate, listed.date);
    exact(currentReport.stretches[0].perDiemRate, "46.00");
    exact(currentReport.stretches[0].overnightRate, "39.00");
    exact(currentReport.returnDate, listed.returnDate.empty() ? listed.date : listed.returnDate);
    exact(currentReport.kmAtDeparture, listed.kmAtDeparture);
    exact(currentReport.kmAtReturn, listed.kmAtReturn);
    for (std::size_t row = 0; row < listed.expenses.size(); ++row) {
        typed(currentReport.expenses[row].expenseText, listed.expenses[row][0]);
        typed(currentReport.expenses[row].grossAmount, listed.expenses[row][1]);
        typed(currentReport.expenses[row].expenseVatRate, listed.expenses[row][2]);
    }
    currentReport.totalGross = listed.gross;
    currentReport.totalVat = listed.vat;
}

// The record of the report as quibmnp appends it (the current directory must hold
// quib.fkt when the totals are worked out).
inline std::string recordOf(const Listed& listed) {
    fillReport(listed);
    if (listed.computed || !listed.expenses.empty()) {
        const FactorTable factors = readFactorTable();
        const ReportFigures figures = computeReportFigures(currentReport, {&settings, &factors});
        currentReport.totalGross = figures.totalGross;
        currentReport.totalVat = figures.totalVat;
    }
    return onDisk(formatRecord(currentReport, RecordVariant::emptying));
}

// quib.96 of the reports in the directory, which also gets the delivered data files.
inline void writeAnnualFile(const ScratchDir& dir, const std::vector<Listed>& reports) {
    dir.copyPackageData();
    WorkingIn here(dir);
    std::string file;
    for (const Listed& listed : reports) file += recordOf(listed);
    dir.write("quib.96", file);
}

// Every list setting off (German dates, no codes, no margin, "-" and "*" lines),
// printer LPT1, today 10.05.96, the company header.
inline void listSettings() {
    resetSettingsState();
    settings.dottedDateFormat = 1;
    exact(settings.leftMargin, "5");
    exact(settings.printerPort, "LPT1");
    exact(settings.boldOnCodes, "27 69 ");
    exact(settings.boldOffCodes, "27 70 ");
    exact(settings.condensedOnCodes, "15 ");
    exact(settings.condensedOffCodes, "18 ");
    buildMarginText();
    exact(headerLines.line1, "Muster GmbH, Hauptstraße 1");
    exact(headerLines.line2, "80331 München");
    exact(dates.today, "10.05.96");
}

// The selection of the year 1996 (and the month, for the month list) for the
// menu choice, all travellers or only the one named.
inline void selectFor(int choice, std::string_view month = "", std::string_view name = "",
                      std::string_view department = "") {
    resetQuibdrpState();
    exact(listSelection.year, "1996");
    exact(listSelection.month, month);
    quibdrp.menuChoice = choice;
    quibdrp.perTravellerFilter = name.empty() ? 0 : 1;
    typed(listSelection.travellerName, name);
    typed(listSelection.department, department);
}

// Runs the work headless in the directory with quib.96 open as the selection
// dialog leaves it.
inline platform::headless::Result runWork(const ScratchDir& dir, const std::string& keys,
                                          const std::function<void()>& work) {
    const auto result = platform::headless::run(testing_support::optionsFor(dir, keys), [&work] {
        setReportYear(listSelection.year);
        openAnnualFileForReading();
        work();
    });
    EXPECT_FALSE(result.crashed);
    return result;
}

}  // namespace lists_fixture
