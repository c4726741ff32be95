// The summary under page 1: per diem, overnight allowance and km money with gross,
// net and VAT, and the question "Eingaben richtig? (j/n/s)". "j" and "s" lead on to
// page 2 ("s" with the per diem set to zero), "n" walks page 1 again.
#include <string>
#include <string_view>

#include "ui/abort.h"
#include "console/cp437.h"
#include "core/fieldtext.h"
#include "core/figures.h"
#include "core/report.h"
#include "core/numbers.h"
#include "core/ratetables.h"
#include "core/rules.h"
#include "entry/countries.h"
#include "entry/meals.h"
#include "entry/page1.h"
#include "entry/pages.h"
#include "entry/state.h"
#include "ui/lineedit.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

void showAmountRow(int row, std::string_view label, double gross, double vat) {
    putText(row, 1, label, colours.text);
    putFormatted(row, 28, colours.input, "%7.2f", gross);
    putFormatted(row, 46, colours.input, "%7.2f", gross - vat);
    putFormatted(row, 64, colours.input, "%7.2f", vat);
}

void showPerDiemRow(const Amounts& amounts) {
    showAmountRow(20, "Tagegeld:"_cp, amounts.perDiemTotal, amounts.perDiemVatTotal);
}

// Rows 19 to 22: the per diem always, the other two only when they are not 0. The
// column names end over their amounts' last digits in either currency.
void showAllowances(const Amounts& amounts) {
    const std::string currency(currencyOf(currentReport));
    blankCells(19, 1, 70, colours.title);
    putTextEndingAt(19, 34, "brutto " + currency, colours.title);
    putTextEndingAt(19, 52, "netto " + currency, colours.title);
    putTextEndingAt(19, 70, "MwSt. " + currency, colours.title);
    showPerDiemRow(amounts);
    int row = 21;
    if (amounts.overnightTotal != 0.0)
        showAmountRow(row++, "Übern.-Pauschale:"_cp, amounts.overnightTotal, amounts.overnightVatTotal);
    if (amounts.kmGross != 0.0) showAmountRow(row, "km-Geld:"_cp, amounts.kmGross, amounts.kmVat);
}

int askWhetherRight() {
    clearPromptLine();
    putText(23, 2, "Eingaben richtig? (j/n/s)"_cp, colours.prompt);
    putText(23, 28, "(s = richtig, aber Tagegeld wird auf Null gesetzt)"_cp, colours.prompt);
    return askYesNo(23, 23, {.thirdLetter = 's', .onEscape = offerAbort});
}

// "n": the information area and the prompt go, page 1 starts at its first field.
void walkPage1Again() {
    page1::restoreOvernightLabel();
    clearInformationArea();
    clearPromptLine();
    clearBottomLine();
    entry.fieldCounter = firstPage1Field();
}

void waitForSpace() {
    for (;;) {
        getKey();
        if (keyState.lastKey == key::space) return;
        if (keyState.lastKey == key::escape) offerAbort();
    }
}

// "s": the entries are right, but no per diem is paid; the meal deductions go too,
// from the report and its figures alike.
void zeroThePerDiem(ReportFigures& figures) {
    storeText(currentReport.perDiemZeroed, "j");
    dropMealsOfZeroedPerDiem(currentReport);
    zeroPerDiem(figures.amounts);
    if (rulesOf(currentReport).mealEntry == MealEntry::marksPerDay) {
        showMealMarksSummary();
    } else {
        for (int stretch = 0; stretch <= figures.trip.extraCountries; ++stretch) {
            putText(14 + stretch, 18, "0 ", colours.input);
            putText(14 + stretch, 41, "0 ", colours.input);
        }
    }
    showPerDiemRow(figures.amounts);
    errorSignal(deletionTone);
    clearPromptLine();
    putText(23, 1, " Tagegeld gelöscht, zur Fortsetzung Leertaste drücken "_cp, colours.message);
    waitForSpace();
}

// A report handed over for editing whose days abroad now take another table than
// the one it was stored with: its amounts are those of the tables in force.
void noteTablesNowInForce(const ReportFigures& figures) {
    if (entry.storedTableYear[0] == '\0') return;
    const long stored = textToInteger(entry.storedTableYear);
    bool abroad = false;
    for (int stretch = 0; stretch <= figures.trip.extraCountries; ++stretch)
        abroad = abroad || !isHomeCountry(fieldText(currentReport.stretches[stretch].country));
    if (!abroad || figures.tableYear == stored) return;
    putFormatted(24, 36, colours.input, "Neu berechnet: Länderliste %ld statt %ld"_cp.data(), figures.tableYear,
                 stored);
}

}  // namespace

ReportFigures figuresOfPage1(const TravelReport& report) {
    TravelReport asked = report;
    storeText(asked.perDiemZeroed, "n");
    return computeReportFigures(asked, programFigureInputs());
}

void showSummary(ReportFigures& figures) {
    if (currentReport.perDiemZeroed[0] == 'j')
        putText(24, 2, "Tagegeld war auf Null gesetzt!"_cp, colours.input);
    noteTablesNowInForce(figures);
    showAllowances(figures.amounts);
    switch (askWhetherRight()) {
    case answer::yes:
        storeText(currentReport.perDiemZeroed, "n");
        entry.page = 2;
        break;
    case answer::no: walkPage1Again(); break;
    // "s": right, but without per diem.
    case answer::third:
        zeroThePerDiem(figures);
        entry.page = 2;
        break;
    default: break;
    }
}
