// The totals screen at the end of page 2: gross, net and VAT of every expense line
// and the grand total of the report, and the final "Eingaben richtig? (j/n)" that
// saves the report ("j") or walks page 2 again ("n").
#include <cstdio>

#include "ui/abort.h"
#include "console/cp437.h"
#include "core/fieldtext.h"
#include "core/figures.h"
#include "core/report.h"
#include "core/rules.h"
#include "core/settings.h"
#include "entry/expenses.h"
#include "entry/pages.h"
#include "entry/state.h"
#include "ui/lineedit.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

void showExpenseResults(const ReportFigures& figures) {
    const Amounts& amounts = figures.amounts;
    for (int line = 0; line < figures.trip.expenseLineCount; ++line) {
        const int row = expenseRow(line);
        const double gross = amounts.expenseGross[line];
        const double vat = amounts.expenseVat[line];
        blankCells(row, amountColumn, 80 - amountColumn, colours.text);
        putFormatted(row, 35, colours.input, "%8.2f", gross);
        putFormatted(row, 47, colours.input, "%8.2f", gross - vat);
        putFormatted(row, 59, colours.input, "%8.2f", vat);
        putFormatted(row, vatRateColumn, colours.input, "%6.2f", amounts.expenseVatRate[line]);
    }
}

void showGrandTotal(const ReportFigures& figures) {
    blankCells(22, 0, 80, colours.title);
    putText(22, 2, "Gesamtsumme:"_cp, colours.title);
    putFormatted(22, 34, colours.title, "%8.2f", figures.totalGross);
    putFormatted(22, 47, colours.title, "%8.2f", figures.totalGross - figures.totalVat);
    putFormatted(22, 59, colours.title, "%8.2f", figures.totalVat);
}

// The question says where the report goes: a new one into the annual file of its
// year (printed at once or not), an edited one back into it.
void askWhetherRight() {
    clearPromptLine();
    putText(23, 2, "Eingaben richtig? (j/n)"_cp, colours.prompt);
    if (messageState.editModeIndicator != 0) {
        putText(23, 28, "(j = Änderung speichern in Jahresdatei     )"_cp, colours.prompt);
        putText(23, 67, fieldText(currentReport.year), colours.prompt);
    } else {
        putText(23, 28, "(j = Speichern in Jahresdatei "_cp, colours.prompt);
        putText(23, 58, fieldText(currentReport.year), colours.prompt);
        putText(23, 62, settings.immediatePrint ? " und Druck)"_cp : ", kein Druck)"_cp,
                colours.prompt);
    }
}

}  // namespace

ReportFigures figuresOfPage2(TravelReport& report) {
    const ReportFigures figures = computeReportFigures(report, programFigureInputs());
    // The grand total goes into the report: the annual file keeps it, and, where the
    // meals are marked per day, the table year the amounts were taken up to.
    report.totalGross = figures.totalGross;
    report.totalVat = figures.totalVat;
    if (rulesOf(report).mealEntry == MealEntry::marksPerDay)
        std::snprintf(report.tableYear, sizeof report.tableYear, "%ld", figures.tableYear);
    return figures;
}

void showTotals(const ReportFigures& figures) {
    showExpenseResults(figures);
    showGrandTotal(figures);
    askWhetherRight();
    if (askYesNo(23, 23, {.onEscape = offerAbort}) == answer::yes) {
        entry.page = 0;
        return;
    }
    clearRow22();
    clearPromptLine();
    showStoredExpenses();
    entry.fieldCounter = firstExpenseField;
    resetExchangeRate();
}
